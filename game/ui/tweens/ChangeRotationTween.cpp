#include "game/ui/tweens/ChangeRotationTween.h"

#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool ChangeRotationTween::ResolveTarget() {
    UseOwnIfEmpty(TransformToChange, gameObject());
    return true;
}

engine::Vec3 ChangeRotationTween::Read() const {
    auto* t = TransformToChange.Get();
    if (!t) return {};
    float z = ChangeLocalRotation ? t->localRotation() : t->rotation();
    return {0, 0, engine::Mathf::Repeat360(z)};
}

void ChangeRotationTween::Write(engine::Vec3 value) {
    auto* t = TransformToChange.Get();
    if (!t) return;
    if (ChangeLocalRotation) {
        t->SetLocalRotation(value.z);
    } else {
        t->SetRotation(value.z);
    }
}

engine::Tween ChangeRotationTween::Build(engine::Vec3 end, float duration) {
    auto& t = *TransformToChange.Get();
    return ChangeLocalRotation ? engine::TransformTweens::LocalRotate(t, end.z, duration, true)
                               : engine::TransformTweens::Rotate(t, end.z, duration, true);
}

}  // namespace game
