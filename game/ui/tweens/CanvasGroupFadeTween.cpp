#include "game/ui/tweens/CanvasGroupFadeTween.h"

#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool CanvasGroupFadeTween::ResolveTarget() {
    if (UseOwnIfEmpty(TargetCanvasGroup, gameObject())) return true;
    LogError("There`s no CanvasGroup");
    return false;
}

engine::SceneObject* CanvasGroupFadeTween::LinkObject() const {
    return &TargetCanvasGroup->gameObject();
}

float CanvasGroupFadeTween::Read() const {
    return TargetCanvasGroup ? TargetCanvasGroup->alpha : 0.0f;
}

void CanvasGroupFadeTween::Write(float value) {
    if (auto* g = TargetCanvasGroup.Get()) g->alpha = value;
}

}  // namespace game
