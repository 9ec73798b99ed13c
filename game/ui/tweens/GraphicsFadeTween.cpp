#include "game/ui/tweens/GraphicsFadeTween.h"

#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool GraphicsFadeTween::ResolveTarget() {
    if (UseOwnIfEmpty(TargetGraphic, gameObject())) return true;
    LogError("There`s no Graphic");
    return false;
}

}  // namespace game
