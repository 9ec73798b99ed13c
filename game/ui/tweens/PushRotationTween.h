#pragma once
#include "engine/core/Math.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/TransformMotionTween.h"

namespace game {

// Punches a transform's rotation by PushDelta degrees (z on a flat scene) and springs back.
class PushRotationTween : public TransformMotionTween {
  public:
    HOG_CLONEABLE(PushRotationTween)
    engine::Vec3 PushDelta{};
    int BounceCount = 0;
    float Elasticity = 0;  // 0..1

  protected:
    engine::Tween Build(engine::Transform& t, float duration) override {
        return engine::TransformTweens::PunchRotation(t, PushDelta.z, duration, BounceCount, Elasticity);
    }
};

}  // namespace game
