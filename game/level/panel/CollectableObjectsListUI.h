#pragma once
#include <cstdint>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {
class DiContainer;
}

namespace game {

class CollectableMoveHandler;
class CollectableObjectUI;
class CollectableObjectsList;

// The item panel: a horizontally scrolling row with one slot per item kind. Built on its first frame
// from the registry (kinds complete in the saved game go to the end of the row, in kind order); a
// kind completed during play moves to the end 0.9 s later, or once the flights into the slots the move
// shifts have landed, if that is later. A focus scrolls the row towards a slot.
class CollectableObjectsListUI : public engine::Component,
                                 public engine::Injectable<CollectableObjectsListUI> {
  public:
    HOG_CLONEABLE(CollectableObjectsListUI)
    CollectableObjectsListUI() = default;
    CollectableObjectsListUI(const CollectableObjectsListUI& other);

    static constexpr float REORDER_DELAY = 0.9f;
    // Longest a focus scrolls, and when a reorder may scroll the row back to its start.
    static constexpr float SCROLL_WINDOW = 1.0f;

    void Construct(CollectableObjectsList& objectsList, CollectableMoveHandler& handler,
                   engine::DiContainer& instantiator);

    // Scrolls towards the slot, replacing a scroll already running. scaleDelay has no effect.
    void ShowUIObject(CollectableObjectUI* uiObject, float scaleDelay);

    // The slots in creation (kind) order.
    const std::vector<CollectableObjectUI*>& Items() const { return _items; }
    bool IsScrolling() const { return _scrollRoutine.IsValid() && !_scrollRoutine.IsCompleted(); }
    engine::ScrollRect* Scroll() const { return _scroll.Get(); }

    float _scrollSpeed = 1;
    engine::Ref<engine::ScrollRect> _scroll;
    engine::Ref<engine::RectTransform> _itemsParent;
    engine::Ref<CollectableObjectUI> _slotTemplate;

    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void Build();
    void OnSlotCompleted(CollectableObjectUI* slot);
    engine::Task<> Reorder(engine::Ref<CollectableObjectUI> slot, engine::CancellationToken token);
    // A flight is on its way to this slot or to one after it in the row.
    bool FlightAimsAtOrAfter(const CollectableObjectUI& slot) const;
    engine::Task<> ScrollRoutine(engine::Ref<CollectableObjectUI> slot, engine::CancellationToken token);
    void RebuildLayout();

    CollectableObjectsList* _objectsList = nullptr;
    CollectableMoveHandler* _handler = nullptr;
    engine::DiContainer* _instantiator = nullptr;
    std::vector<CollectableObjectUI*> _items;
    std::vector<engine::Subscription> _reorderSubscriptions;
    engine::Task<> _scrollRoutine;
    bool _isReorder = false;
    int _waitingReorders = 0;  // reorders whose delay or flights are not over yet
};

}  // namespace game
