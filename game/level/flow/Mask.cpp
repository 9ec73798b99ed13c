#include "game/level/flow/Mask.h"

#include "engine/scene/SceneObject.h"

namespace game {

void Mask::Awake() {
    if (!_tween) _tween.Reset(gameObject().GetComponent<TweenBase>());
}

float Mask::ShiftToEnd() {
    TweenBase* tween = _tween.Get();
    if (!tween) return 0.0f;
    tween->Execute(true);
    return tween->Duration();
}

}  // namespace game
