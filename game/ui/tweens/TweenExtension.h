#pragma once
#include "engine/tween/Tween.h"

namespace engine {
class SceneObject;
}

namespace game {

class TweenBase;

// Shared tween helpers.
class TweenExtension {
  public:
    // Hooks the owner's completion, then sets delay, loops, time-scale independence, easing, the link to
    // targetObject and auto-kill, and stores the tween as the owner's current one. A dead tween comes back
    // dead and changes nothing.
    static engine::Tween ApplyBaseSettings(engine::Tween tween, TweenBase& settings,
                                           engine::SceneObject* targetObject);
    // Kills a still active tween without completing it; otherwise nothing.
    static void KillIfActive(engine::Tween& tween);
};

}  // namespace game
