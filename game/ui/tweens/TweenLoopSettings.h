#pragma once
#include "engine/tween/Ease.h"

namespace game {

// -1 loops for ever, 0 plays once.
struct TweenLoopSettings {
    int LoopCount = 0;  // minimum -1
    engine::LoopType LoopType = engine::LoopType::Yoyo;
};

}  // namespace game
