#include "game/ui/tweens/PushRotationTween.h"

#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool PushRotationTween::ResolveTarget() {
    UseOwnIfEmpty(TransformToChange, gameObject());
    return true;
}

engine::Tween PushRotationTween::CreateTween(bool) {
    auto* t = TransformToChange.Get();
    if (!t) return {};
    return engine::TransformTweens::PunchRotation(*t, PushDelta.z, Duration(), BounceCount, Elasticity);
}

}  // namespace game
