#pragma once
#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class CollectableItemData;

// One slot of the item panel: the kind's icon and its "collected/target" count, turning into the
// completed look (no count, a check mark, the completed background) once the kind is done.
class CollectableObjectUI : public engine::Component {
  public:
    HOG_CLONEABLE(CollectableObjectUI)
    CollectableObjectUI() = default;
    // A copy keeps the configured parts (re-pointed at the copy's own), not the kind.
    CollectableObjectUI(const CollectableObjectUI& other);

    // Shows the icon, follows the counter and shows its current counts at once (a kind already complete
    // in the saved game takes the completed look here, before anyone listens to onCompleted).
    void Setup(engine::SpritePtr sprite, CollectableItemData* item);

    CollectableItemData* TargetItem() const { return _targetItem; }
    engine::SpritePtr Sprite() const;
    engine::Image* Icon() const { return _icon.Get(); }
    bool IsShownCompleted() const { return _shownCompleted; }

    // The slot took its completed look. On the pick that completes a kind it is raised twice (from the
    // count and from the kind's completion), so listeners must tolerate a repeat.
    engine::Event<CollectableObjectUI, CollectableObjectUI*> onCompleted;

    engine::Ref<engine::Image> _icon;
    engine::SpritePtr _completed;
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Image> _mark;
    engine::Ref<engine::Image> _back;  // when not set: the image on the slot itself

    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void OnDestroy() override;

  private:
    void OnCountChanged(int collected, int target);
    void OnItemsCollected();

    CollectableItemData* _targetItem = nullptr;
    engine::Subscription _countSubscription;
    engine::Subscription _collectedSubscription;
    bool _shownCompleted = false;
};

}  // namespace game
