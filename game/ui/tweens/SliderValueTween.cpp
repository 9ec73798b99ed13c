#include "game/ui/tweens/SliderValueTween.h"

#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool SliderValueTween::ResolveTarget() {
    if (UseOwnIfEmpty(Slider, gameObject())) return true;
    LogError("There`s no Slider");
    return false;
}

}  // namespace game
