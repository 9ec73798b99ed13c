#pragma once
#include "engine/core/Math.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/TransformMotionTween.h"

namespace game {

// Punches a transform's local scale by ScaleChange and springs back. Its run ends only when the engine
// tween completes, so killing it (switching its object off) reports nothing.
class PushScaleTween : public TransformMotionTween {
  public:
    HOG_CLONEABLE(PushScaleTween)
    PushScaleTween() : TransformMotionTween(RunEnd::OnTweenComplete) {}
    engine::Vec3 ScaleChange{};
    int BounceCount = 0;
    float Elasticity = 0;  // 0..1

  protected:
    engine::Tween Build(engine::Transform& t, float duration) override {
        return engine::TransformTweens::PunchScale(t, ScaleChange, duration, BounceCount, Elasticity);
    }
};

}  // namespace game
