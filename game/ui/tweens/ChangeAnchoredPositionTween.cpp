#include "game/ui/tweens/ChangeAnchoredPositionTween.h"

#include "game/ui/tweens/OwnTarget.h"

namespace game {

// Never logs: without a rect transform the tween just stays without target.
bool ChangeAnchoredPositionTween::ResolveTarget() {
    UseOwnIfEmpty(TransformToChange, gameObject());
    return true;
}

engine::SceneObject* ChangeAnchoredPositionTween::LinkObject() const {
    return &TransformToChange->gameObject();
}

engine::Vec3 ChangeAnchoredPositionTween::Read() const {
    if (!TransformToChange) return {};
    auto p = TransformToChange->anchoredPosition();
    return {p.x, p.y, 0};
}

void ChangeAnchoredPositionTween::Write(engine::Vec3 value) {
    if (auto* r = TransformToChange.Get()) r->SetAnchoredPosition({value.x, value.y});
}

}  // namespace game
