#include "game/progression/LoadingCurtain.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/tweens/TweenBase.h"

namespace game {

void LoadingCurtain::OnCloned(const engine::CloneMap& map) {
    _tween.Remap(map);
    // The copy must block touches with its own group, not the template's.
    _group.Remap(map);
}

float LoadingCurtain::Duration() const {
    auto* tween = _tween.Get();
    return tween ? tween->Duration() : 0.0f;
}

void LoadingCurtain::SetActive(bool isActive) {
    // Already shown or hidden, or on its way there: a second request (a double tap) lets it go on.
    if (isActive == shown_) return;
    shown_ = isActive;
    if (auto* g = _group.Get()) g->blocksRaycasts = isActive;
    if (auto* tween = _tween.Get()) {
        // Turned back halfway, it fades on from where it is: a reset to its start would flash the screen.
        tween->SetResetValueOnExecute(false);
        tween->Execute(isActive);
    }
}

}  // namespace game
