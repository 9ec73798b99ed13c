#pragma once
#include "engine/core/Math.h"

namespace engine {

// The running engine's screen: size in pixels, the safe area free of notches and rounded corners, and
// the density (pixels per point). Zero sizes when no engine runs.
class Screen {
  public:
    static Vec2 size();
    static float width() { return size().x; }
    static float height() { return size().y; }
    static Rect safeArea();
    static float density();
    // The safe area as anchors (0..1 of the screen), ready for RectTransform::SetAnchors.
    static void SafeAreaAnchors(Vec2& anchorMin, Vec2& anchorMax);
};

}  // namespace engine
