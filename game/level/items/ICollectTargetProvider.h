#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace game {

// Where a picked object flies: the item panel's collect-flight service implements it and is bound
// under this interface in the level context. Kept as an interface so hidden objects do not depend on
// the panel.
class ICollectTargetProvider {
  public:
    // From the flying object's current world position to the world position to fly to this frame.
    using TargetFunction = std::function<engine::Vec3(engine::Vec3)>;

    virtual ~ICollectTargetProvider() = default;
    // None when the panel has no slot for the icon (the object then shrinks in place).
    virtual TargetFunction GetTargetPosition(const engine::SpritePtr& icon) = 0;
};

}  // namespace game
