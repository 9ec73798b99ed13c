#pragma once
#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/TransformMotionTween.h"

namespace game {

// Moves a transform onto another one's world position, as a relative, blendable move measured when
// executed.
class ChangePositionToTransformTween : public TransformMotionTween {
  public:
    HOG_CLONEABLE(ChangePositionToTransformTween)
    // Required.
    TransformRef TargetPosition;

  protected:
    bool HasTarget() const override { return TransformToChange && TargetPosition; }
    engine::Tween Build(engine::Transform& t, float duration) override {
        return engine::TransformTweens::BlendableMoveBy(t, TargetPosition->position() - t.position(), duration);
    }
    void OnCloned(const engine::CloneMap& map) override {
        TransformMotionTween::OnCloned(map);
        TargetPosition.Remap(map);
    }
};

}  // namespace game
