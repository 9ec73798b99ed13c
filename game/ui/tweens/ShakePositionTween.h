#pragma once
#include "engine/core/Math.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/TransformMotionTween.h"

namespace game {

// Shakes a transform's position around where it is, in fully random directions.
class ShakePositionTween : public TransformMotionTween {
  public:
    HOG_CLONEABLE(ShakePositionTween)
    engine::Vec3 Strength{1, 1, 1};
    int Vibrato = 5;
    float Randomness = 0;  // 0..90
    bool Snapping = false;
    bool FadeOut = true;

  protected:
    engine::Tween Build(engine::Transform& t, float duration) override {
        return engine::TransformTweens::ShakePosition(t, duration, Strength, Vibrato, Randomness, Snapping, FadeOut,
                                                      /*fullyRandom*/ true);
    }
};

}  // namespace game
