#include "game/ui/tweens/JumpToPositionTween.h"

#include "engine/tween/TransformTweens.h"

namespace game {

engine::Tween JumpToPositionTween::Build(engine::Vec3 end, float duration) {
    auto& t = *TransformToChange.Get();
    return ChangeLocalPosition ? engine::TransformTweens::LocalJump(t, end, JumpForce, JumpsCount, duration)
                               : engine::TransformTweens::Jump(t, end, JumpForce, JumpsCount, duration);
}

}  // namespace game
