#include "game/ui/tweens/ChangeScaleTween.h"

#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool ChangeScaleTween::ResolveTarget() {
    UseOwnIfEmpty(TransformToChange, gameObject());
    return true;
}

engine::Vec3 ChangeScaleTween::Read() const {
    auto* t = TransformToChange.Get();
    return t ? t->localScale() : engine::Vec3{};
}

void ChangeScaleTween::Write(engine::Vec3 value) {
    if (auto* t = TransformToChange.Get()) t->SetLocalScale(value);
}

engine::Tween ChangeScaleTween::Build(engine::Vec3 end, float duration) {
    return engine::TransformTweens::Scale(*TransformToChange.Get(), end, duration);
}

}  // namespace game
