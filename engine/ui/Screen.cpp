#include "engine/ui/Screen.h"

#include "engine/Engine.h"

namespace engine {

Vec2 Screen::size() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->ScreenSize() : Vec2{};
}

Rect Screen::safeArea() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->platform().SafeArea() : Rect{};
}

float Screen::density() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->platform().Density() : 1.0f;
}

void Screen::SafeAreaAnchors(Vec2& anchorMin, Vec2& anchorMax) {
    Vec2 s = size();
    Rect safe = safeArea();
    if (s.x <= 0 || s.y <= 0) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        return;
    }
    anchorMin = {safe.x / s.x, safe.y / s.y};
    anchorMax = {(safe.x + safe.w) / s.x, (safe.y + safe.h) / s.y};
}

}  // namespace engine
