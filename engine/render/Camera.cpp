#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Camera::Camera() {
    Engine::Current().cameras.push_back(this);
}

Camera::~Camera() {
    if (auto* e = Engine::CurrentOrNull()) {
        auto& list = e->cameras;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

Camera* Camera::main() {
    auto* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    for (auto* c : e->cameras)
        if (c->isMain && c->isActiveAndEnabled()) return c;
    return nullptr;
}

Vec2 Camera::ScreenSize() const {
    Vec2 s = Engine::Current().ScreenSize();
    // A minimised window reports zero; keep conversions finite.
    return {std::max(s.x, 1.0f), std::max(s.y, 1.0f)};
}

float Camera::aspect() const {
    Vec2 s = ScreenSize();
    return s.x / s.y;
}

float Camera::PixelsPerUnit() const {
    return ScreenSize().y / (2.0f * std::max(orthographicSize, 1e-6f));
}

Rect Camera::WorldRect() const {
    Vec3 p = transform().position();
    float h = orthographicSize, w = orthographicSize * aspect();
    return {p.x - w, p.y - h, 2 * w, 2 * h};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    Vec2 s = ScreenSize();
    Vec3 p = transform().position();
    float ppu = PixelsPerUnit();
    return {(world.x - p.x) * ppu + s.x * 0.5f, (world.y - p.y) * ppu + s.y * 0.5f, world.z - p.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    Vec2 s = ScreenSize();
    Vec3 p = transform().position();
    float ppu = PixelsPerUnit();
    return {(screen.x - s.x * 0.5f) / ppu + p.x, (screen.y - s.y * 0.5f) / ppu + p.y, screen.z + p.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    Vec2 s = ScreenSize();
    return {screen.x / s.x, screen.y / s.y, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    Vec2 s = ScreenSize();
    return {viewport.x * s.x, viewport.y * s.y, viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

}  // namespace engine
