#include "game/ui/tweens/ChangePositionToTransformTween.h"

#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool ChangePositionToTransformTween::ResolveTarget() {
    UseOwnIfEmpty(TransformToChange, gameObject());
    return true;
}

engine::Tween ChangePositionToTransformTween::CreateTween(bool) {
    auto& t = *TransformToChange.Get();
    return engine::TransformTweens::BlendableMoveBy(t, TargetPosition->position() - t.position(), Duration());
}

}  // namespace game
