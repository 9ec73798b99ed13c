#include "game/ui/tweens/ChangePositionTween.h"

#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool ChangePositionTween::ResolveTarget() {
    UseOwnIfEmpty(TransformToChange, gameObject());
    return true;
}

engine::Vec3 ChangePositionTween::Read() const {
    auto* t = TransformToChange.Get();
    if (!t) return {};
    return ChangeLocalPosition ? t->localPosition() : t->position();
}

void ChangePositionTween::Write(engine::Vec3 value) {
    auto* t = TransformToChange.Get();
    if (!t) return;
    if (ChangeLocalPosition) {
        t->SetLocalPosition(value);
    } else {
        t->SetPosition(value);
    }
}

engine::Tween ChangePositionTween::Build(engine::Vec3 end, float duration) {
    auto& t = *TransformToChange.Get();
    return ChangeLocalPosition ? engine::TransformTweens::LocalMove(t, end, duration)
                               : engine::TransformTweens::Move(t, end, duration);
}

}  // namespace game
