#pragma once
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/ui/tweens/ImageFillAmountTween.h"

namespace game {

class CollectableObjectsList;

// The level's progress bar: on every change of the collected count the fill runs from the previous
// fraction to the new one. Subscribes when created, so one made before registration starts at the
// saved progress.
class LevelProgressbar : public engine::Component, public engine::Injectable<LevelProgressbar> {
  public:
    HOG_CLONEABLE(LevelProgressbar)
    LevelProgressbar() = default;
    LevelProgressbar(const LevelProgressbar& other)
        : engine::Component(other), _progressbarTween(other._progressbarTween) {}

    void Construct(CollectableObjectsList& list) { _list = &list; }

    engine::Ref<ImageFillAmountTween> _progressbarTween;

    void OnCloned(const engine::CloneMap& map) override { _progressbarTween.Remap(map); }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnCountChanged();

    CollectableObjectsList* _list = nullptr;
    engine::Subscription _subscription;
};

}  // namespace game
