#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

// The view's width and height per unit of orthographic size for the current screen: (2 W / H, 2).
class CameraOffsetSettings : public engine::Component {
  public:
    HOG_CLONEABLE(CameraOffsetSettings)

    engine::Vec2 Value() const;
    // The same for any screen size. A zero or negative size (a minimised window, start-up before the
    // window exists) keeps the last usable aspect instead of dividing by zero.
    engine::Vec2 ValueFor(engine::Vec2 screen) const;
    // The view size (world units) of a camera with orthographic size `size`.
    engine::Vec2 ViewSize(float size) const { return Value() * size; }

    // Used until a real screen size has been seen: a portrait phone.
    static constexpr float DEFAULT_ASPECT = 9.0f / 16.0f;

  private:
    mutable float lastAspect_ = DEFAULT_ASPECT;
};

}  // namespace game
