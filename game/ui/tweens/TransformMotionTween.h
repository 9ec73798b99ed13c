#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/ui/tweens/OwnTarget.h"
#include "game/ui/tweens/TransformRef.h"
#include "game/ui/tweens/TweenBase.h"

namespace game {

// A motion of a transform that plays from wherever the transform is and the same whichever direction
// is asked (punches, the shake, the move onto another transform): there are no start or finish values
// to put back. A kind declares its fields and builds the motion's engine tween.
class TransformMotionTween : public TweenBase {
  public:
    // Left empty: the own transform.
    TransformRef TransformToChange;

    void ResetValue(bool) override {}
    void ApplyCurrentValueAsStartValue() override {}

  protected:
    using TweenBase::TweenBase;

    // The motion of `transform` over `duration`.
    virtual engine::Tween Build(engine::Transform& transform, float duration) = 0;

    bool ResolveTarget() override {
        UseOwnIfEmpty(TransformToChange, gameObject());
        return true;
    }
    engine::SceneObject* LinkObject() const override { return TransformToChange.Object(); }
    // Only the base rule decides whether it may run: a transform destroyed since gives no engine tween,
    // which ends the run at once.
    engine::Tween CreateTween(bool) override {
        engine::Transform* t = TransformToChange.Get();
        return t ? Build(*t, Duration()) : engine::Tween();
    }
    void OnCloned(const engine::CloneMap& map) override { TransformToChange.Remap(map); }
};

}  // namespace game
