#include "game/ui/tweens/ShakePositionTween.h"

#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool ShakePositionTween::ResolveTarget() {
    UseOwnIfEmpty(TransformToChange, gameObject());
    return true;
}

engine::Tween ShakePositionTween::CreateTween(bool) {
    auto* t = TransformToChange.Get();
    if (!t) return {};
    return engine::TransformTweens::ShakePosition(*t, Duration(), Strength, Vibrato, Randomness, Snapping,
                                                  FadeOut,
                                                  /*fullyRandom*/ true);
}

}  // namespace game
