#include "game/ui/tweens/SpriteAlphaTween.h"

#include "engine/core/Log.h"
#include "game/ui/tweens/OwnTarget.h"

namespace game {

// This kind has always logged its own plain message rather than the common format.
bool SpriteAlphaTween::ResolveTarget() {
    if (UseOwnIfEmpty(TargetSprite, gameObject())) return true;
    engine::Log::Error("There`s no Image for tween on " + gameObject().name + "!");
    return false;
}

}  // namespace game
