#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Orthographic camera looking down -z. orthographicSize is half the visible height in world units;
// the aspect comes from the screen. Screen points are pixels from the lower-left corner.
class Camera : public Component {
  public:
    HOG_CLONEABLE(Camera)
    Camera();
    ~Camera() override;

    float orthographicSize = 5.0f;
    Color backgroundColor = Color::Rgb(30, 30, 40);
    bool isMain = true;

    // The first enabled camera marked main, or null.
    static Camera* main();

    Vec2 ScreenSize() const;
    float aspect() const;
    // Visible world rectangle.
    Rect WorldRect() const;
    float PixelsPerUnit() const;

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
};

}  // namespace engine
