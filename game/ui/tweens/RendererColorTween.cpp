#include "game/ui/tweens/RendererColorTween.h"

#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool RendererColorTween::ResolveTarget() {
    UseOwnIfEmpty(TargetRenderer, gameObject());
    if (TargetRenderer && MaterialIndex >= 0 && MaterialIndex < 1) _targetMaterial = TargetRenderer;
    if (_targetMaterial) return true;
    LogError("There`s no Renderer or Material");
    return false;
}

}  // namespace game
