#pragma once
#include <memory>

#include "engine/scene/Object.h"

namespace engine {
class SceneObject;
}

namespace game {

struct PoolableObjectData;

// Settings of the magnet booster.
struct MagnetSettings {
    int MinItemsCount = 3;
    int MaxItemsCount = 5;
    float MoveDuration = 1;
    float AfterCollectDelay = 1;
    engine::Ref<engine::SceneObject> Trail;  // the trail template
};

// Settings of the magnifier's highlight.
struct HighlighterSettings {
    float MoveDuration = 1;
};

// Settings of the compass booster.
struct CompassSettings {
    float CompassDuration = 15;
    float ShowDuration = 0.3f;
    float GetItemDelay = 0.5f;
};

}  // namespace game
