#include "game/ui/tweens/RendererCustomFloatTween.h"

#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool RendererCustomFloatTween::ResolveTarget() {
    UseOwnIfEmpty(TargetRenderer, gameObject());
    if (TargetRenderer && MaterialIndex >= 0 && MaterialIndex < 1) _targetMaterial = TargetRenderer;
    if (_targetMaterial) return true;
    LogError("There`s no Renderer or Material");
    return false;
}

float RendererCustomFloatTween::Read() const {
    auto* r = _targetMaterial.Get();
    if (!r) return 0;
    auto it = r->materialFloats.find(ValueName);
    return it == r->materialFloats.end() ? 0.0f : it->second;
}

}  // namespace game
