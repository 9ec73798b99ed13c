#include "game/ui/tweens/JumpToPositionTween.h"

#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool JumpToPositionTween::ResolveTarget() {
    UseOwnIfEmpty(TransformToChange, gameObject());
    return true;
}

engine::Vec3 JumpToPositionTween::Read() const {
    auto* t = TransformToChange.Get();
    if (!t) return {};
    return ChangeLocalPosition ? t->localPosition() : t->position();
}

void JumpToPositionTween::Write(engine::Vec3 value) {
    auto* t = TransformToChange.Get();
    if (!t) return;
    if (ChangeLocalPosition) {
        t->SetLocalPosition(value);
    } else {
        t->SetPosition(value);
    }
}

engine::Tween JumpToPositionTween::Build(engine::Vec3 end, float duration) {
    auto& t = *TransformToChange.Get();
    return ChangeLocalPosition ? engine::TransformTweens::LocalJump(t, end, JumpForce, JumpsCount, duration)
                               : engine::TransformTweens::Jump(t, end, JumpForce, JumpsCount, duration);
}

}  // namespace game
