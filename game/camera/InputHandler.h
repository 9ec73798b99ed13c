#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine {
class RectTransform;
}

namespace game {

// The level's one touch input. After every Update it turns the engine's touches into drag (one finger)
// and pinch (two fingers) events for the camera. It also answers where the pointer went down and whether
// the interface covers that point, and, being an interface element over the map itself (one that lets
// presses through to the world), it keeps IsPointerDown from its own pointer-down and pointer-up.
//
// It must not sit under an interface drag handler (a scroll view): the interface would hand the gesture
// to it and cancel this element's press, and IsPointerDown would fall while the finger is still down.
class InputHandler : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler {
  public:
    HOG_CLONEABLE(InputHandler)

    // An input handler on a transparent, press-through image stretched over `parent` (a canvas).
    static InputHandler* CreateOverlay(engine::RectTransform* parent, const std::string& name = "Input");

    engine::LayerMask _ignoreLayers = 0;
    float sensitivity = 0.1f;
    bool CanZoom = true;
    bool CanDrag = true;

    engine::Event<InputHandler> OnDragStarted;
    engine::Event<InputHandler> OnDragEnded;
    engine::Event<InputHandler, engine::Vec2> OnZoomStarted;  // pinch centre, screen pixels
    engine::Event<InputHandler, float, engine::Vec2> OnDrag;  // delta (pixels), unit direction
    engine::Event<InputHandler, float, engine::Vec2> OnZoom;  // delta (pixels), pinch centre

    // Records the pointer position: the first finger's, or the mouse's when no finger touches.
    void SavePosition();
    // Whether a world-blocking interface element (not on an ignored layer) covers the recorded position.
    bool IsPointerOverUI() const;
    bool IsInputCompletedAndNotOnInterface() const { return !IsPointerDown() && !IsPointerOverUI(); }
    // The same test at any screen point.
    bool IsCoveredByInterface(engine::Vec2 screen) const;

    engine::Vec2 TouchPosition() const { return _lastPosition; }
    bool IsPointerDown() const { return isPointerDown_; }
    bool IsDragging() const { return isDragging_; }
    bool IsZooming() const { return isZooming_; }
    float CurrentZoomDelta() const { return _currentZoom; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // One frame of recognition over a set of touches (LateUpdate passes the engine's; tests may pass
    // their own).
    void Process(const std::vector<engine::Touch>& touches);

  protected:
    void LateUpdate() override;

  private:
    void DragStep(const std::vector<engine::Touch>& touches);
    void PinchStep(const std::vector<engine::Touch>& touches);
    void StartDrag();
    void EndDrag();

    engine::Vec2 _touchPosition;
    engine::Vec2 _lastPosition;
    float _touchDelta = 0;
    engine::Touch _touch1, _touch2;
    engine::Vec2 _firstTouchDir, _secondTouchDir;
    float _distanceBtwTouchesDirections = 0;
    float _distanceBtwTouchesPositions = 0;
    bool _dragStartInvoked = false;
    bool _dragEndInvoked = false;
    bool _lastIsZooming = false;
    float _currentZoom = 0;
    bool isPointerDown_ = false;
    bool isDragging_ = false;
    bool isZooming_ = false;
};

}  // namespace game
