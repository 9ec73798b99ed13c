#include "game/ui/tweens/PushScaleTween.h"

#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool PushScaleTween::ResolveTarget() {
    UseOwnIfEmpty(TransformToChange, gameObject());
    return true;
}

engine::Tween PushScaleTween::CreateTween(bool) {
    auto* t = TransformToChange.Get();
    if (!t) return {};
    return engine::TransformTweens::PunchScale(*t, ScaleChange, Duration(), BounceCount, Elasticity);
}

}  // namespace game
