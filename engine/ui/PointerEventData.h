#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class Graphic;
class SceneObject;

// One interface element under a screen point, as the event system's ray cast reports it.
struct RaycastResult {
    Graphic* graphic = nullptr;
    SceneObject* gameObject = nullptr;
    int sortingOrder = 0;     // of the canvas the element draws in
    int depth = 0;            // draw position inside that canvas; higher draws later (on top)
    bool blocksWorld = true;  // false for elements that let presses through to the world (see Graphic)
    Vec2 screenPosition;
    bool isValid() const { return gameObject != nullptr; }
};

// What a handler learns about one finger. Positions are screen pixels (origin lower-left, y up).
struct PointerEventData {
    int pointerId = 0;                    // the engine's finger id
    Vec2 position;                        // where the finger is now
    Vec2 delta;                           // movement since the previous frame
    Vec2 pressPosition;                   // where it went down
    RaycastResult pointerCurrentRaycast;  // topmost element under `position`
    RaycastResult pointerPressRaycast;    // topmost element under `pressPosition` when it went down
    Ref<SceneObject> pointerPress;        // the object that took the press (null once a drag took over)
    Ref<SceneObject> pointerDrag;         // the object that gets the drag events, if any
    bool dragging = false;
    bool eligibleForClick = false;  // false once the finger dragged past the threshold
    int clickCount = 0;
    float clickTime = 0;  // unscaled time of the last click
};

}  // namespace engine
