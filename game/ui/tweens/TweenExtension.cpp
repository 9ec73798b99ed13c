#include "game/ui/tweens/TweenExtension.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/tweens/TweenBase.h"

namespace game {

engine::Tween TweenExtension::ApplyBaseSettings(engine::Tween tween, TweenBase& settings,
                                                engine::SceneObject* targetObject) {
    if (!tween.IsActive()) return engine::Tween();
    settings.HookCompletion(tween);
    tween.SetDelay(settings.Delay());
    tween.SetLoops(settings.LoopCount(), settings.LoopType());
    tween.SetUpdate(settings.IgnoreTimeScale());
    if (settings.EaseType() != engine::Ease::Unset) tween.SetEase(settings.EaseType());
    if (targetObject) tween.SetLink(*targetObject);
    tween.SetAutoKill(true);
    return tween;
}

void TweenExtension::KillIfActive(engine::Tween& tween) {
    if (tween.IsActive()) tween.Kill(false);
}

}  // namespace game
