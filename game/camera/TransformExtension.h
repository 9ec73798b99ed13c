#pragma once
#include "engine/core/Math.h"

namespace engine {
class SceneObject;
}

namespace game {

// World bounds of a scene object's pictures (the tutorial overlay frames objects with it).
struct TransformExtension {
    // The union of the world bounds of the sprite renderers of the target and its children (inactive
    // ones too when asked), particle sprites left out. With none, a box of no size at the target.
    static engine::Rect GetCombinedBounds(const engine::SceneObject& target, bool isIncludeInactive);
};

}  // namespace game
