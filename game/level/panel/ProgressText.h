#pragma once
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Text.h"

namespace game {

class CollectableObjectsList;

// "collected/total" of the level; subscribes when created, like the progress bar.
class ProgressText : public engine::Component, public engine::Injectable<ProgressText> {
  public:
    HOG_CLONEABLE(ProgressText)
    ProgressText() = default;
    ProgressText(const ProgressText& other) : engine::Component(other), _countText(other._countText) {}

    void Construct(CollectableObjectsList& list) { _list = &list; }

    engine::Ref<engine::Text> _countText;

    void OnCloned(const engine::CloneMap& map) override { _countText.Remap(map); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnCountChanged();

    CollectableObjectsList* _list = nullptr;
    engine::Subscription _subscription;
};

}  // namespace game
