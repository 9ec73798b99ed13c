#pragma once
#include "engine/core/Math.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/TransformMotionTween.h"

namespace game {

// Punches a transform's position by PushDelta and springs back.
class PushPositionTween : public TransformMotionTween {
  public:
    HOG_CLONEABLE(PushPositionTween)
    engine::Vec3 PushDelta{};
    int BounceCount = 0;   // minimum 0
    float Elasticity = 0;  // 0..1

  protected:
    engine::Tween Build(engine::Transform& t, float duration) override {
        return engine::TransformTweens::PunchPosition(t, PushDelta, duration, BounceCount, Elasticity);
    }
};

}  // namespace game
