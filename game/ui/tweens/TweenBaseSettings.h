#pragma once
#include "engine/tween/Ease.h"

namespace game {

// Timing of one tween. Unset easing leaves the tween engine's default.
struct TweenBaseSettings {
    float StartDelay = 0;
    float Duration = 0;  // minimum 0
    engine::Ease EaseType = engine::Ease::Unset;
};

}  // namespace game
