#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/tweens/Executable.h"

namespace game {

// Switches an object on when an executable completes forward and off when it completes backward
// (the other way round when inversed).
class ChangeObjectStateOnTweenComplete : public engine::Component {
  public:
    HOG_CLONEABLE(ChangeObjectStateOnTweenComplete)
    ChangeObjectStateOnTweenComplete() = default;
    ChangeObjectStateOnTweenComplete(const ChangeObjectStateOnTweenComplete& other)
        : engine::Component(other),
          _targetTween(other._targetTween),
          _targetObject(other._targetObject),
          _isInversed(other._isInversed) {}

    engine::Ref<Executable> _targetTween;
    engine::Ref<engine::SceneObject> _targetObject;
    bool _isInversed = false;

  protected:
    void Awake() override;
    void OnDestroy() override { completed_.Reset(); }
    void OnCloned(const engine::CloneMap& map) override {
        _targetTween.Remap(map);
        _targetObject.Remap(map);
    }

  private:
    void OnTweenCompleted();
    engine::Subscription completed_;
};

}  // namespace game
