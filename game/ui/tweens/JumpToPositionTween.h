#pragma once
#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/ChangePositionTween.h"

namespace game {

// Jumps a transform to a position (local or world): JumpsCount hops of height JumpForce. Everything but
// the path is a position tween's.
class JumpToPositionTween : public ChangePositionTween {
  public:
    HOG_CLONEABLE(JumpToPositionTween)
    float JumpForce = 0;
    int JumpsCount = 0;

  protected:
    engine::Tween Build(engine::Transform& t, engine::Vec3 end, float duration) override {
        return ChangeLocalPosition ? engine::TransformTweens::LocalJump(t, end, JumpForce, JumpsCount, duration)
                                   : engine::TransformTweens::Jump(t, end, JumpForce, JumpsCount, duration);
    }
};

}  // namespace game
