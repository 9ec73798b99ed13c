#include "game/ui/tweens/GraphicsColorTween.h"

#include "game/ui/tweens/OwnTarget.h"

namespace game {

bool GraphicsColorTween::ResolveTarget() {
    if (UseOwnIfEmpty(TargetGraphic, gameObject())) return true;
    LogError("There`s no Graphic");
    return false;
}

}  // namespace game
