#include "game/ui/tweens/ImageFillAmountTween.h"

#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool ImageFillAmountTween::ResolveTarget() {
    if (UseOwnIfEmpty(TargetImage, gameObject())) return true;
    LogError("There`s no Image");
    return false;
}

}  // namespace game
