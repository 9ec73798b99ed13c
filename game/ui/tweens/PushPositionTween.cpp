#include "game/ui/tweens/PushPositionTween.h"

#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool PushPositionTween::ResolveTarget() {
    UseOwnIfEmpty(TransformToChange, gameObject());
    return true;
}

// The push kinds only apply the base execution rule; a destroyed target gives no tween.
engine::Tween PushPositionTween::CreateTween(bool) {
    auto* t = TransformToChange.Get();
    if (!t) return {};
    return engine::TransformTweens::PunchPosition(*t, PushDelta, Duration(), BounceCount, Elasticity);
}

}  // namespace game
