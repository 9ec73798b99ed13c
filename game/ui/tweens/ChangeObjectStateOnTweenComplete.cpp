#include "game/ui/tweens/ChangeObjectStateOnTweenComplete.h"

#include "engine/scene/Scene.h"

namespace game {

void ChangeObjectStateOnTweenComplete::Awake() {
    if (auto* tween = _targetTween.Get()) {
        engine::Ref<engine::Component> self(this);
        completed_ = tween->OnCompleted.Subscribe([this, self] {
            if (self) OnTweenCompleted();
        });
    }
}

void ChangeObjectStateOnTweenComplete::OnTweenCompleted() {
    auto* tween = _targetTween.Get();
    auto* object = _targetObject.Get();
    // Tweens report completion when they are killed on the way out: leave dying objects alone.
    if (!tween || !object || object->IsDestroyRequested()) return;
    if (object->scene() && object->scene()->IsUnloading()) return;
    object->SetActive(tween->IsStraight() != _isInversed);
}

}  // namespace game
