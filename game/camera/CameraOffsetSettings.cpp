#include "game/camera/CameraOffsetSettings.h"

#include <cmath>

#include "engine/Engine.h"

namespace game {

engine::Vec2 CameraOffsetSettings::Value() const {
    auto* e = engine::Engine::CurrentOrNull();
    return ValueFor(e ? e->ScreenSize() : engine::Vec2{});
}

engine::Vec2 CameraOffsetSettings::ValueFor(engine::Vec2 screen) const {
    if (screen.x >= 1 && screen.y >= 1 && std::isfinite(screen.x) && std::isfinite(screen.y))
        lastAspect_ = screen.x / screen.y;
    return {2.0f * lastAspect_, 2.0f};
}

}  // namespace game
