#pragma once
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/camera/CameraOffsetSettings.h"
#include "game/camera/InputHandler.h"
#include "game/camera/MovementArea.h"

namespace game {

class InputHandler;
class CameraOffsetSettings;
class MovementArea;
class CameraDragHandler;

// Zooms the camera (its orthographic size) with two fingers, keeping the pinched map point near the
// fingers, within [MinZoom, MaxZoom]; and animates scripted zooms (the magnifier's zoom-in, the level
// end's whole-map zoom-out).
class CameraZoomHandler : public engine::Component, public engine::Injectable<CameraZoomHandler> {
  public:
    HOG_CLONEABLE(CameraZoomHandler)
    CameraZoomHandler() = default;
    CameraZoomHandler(const CameraZoomHandler& other);

    float _zoomSensitivity = 1;
    float _zoomMax = 10;
    // Smallest usable largest size: a zero or negative configured maximum would divide by zero.
    static constexpr float MIN_ZOOM_MAX = 0.01f;
    // Smallest orthographic size a scripted zoom may reach.
    static constexpr float MIN_ORTHOGRAPHIC_SIZE = 0.01f;

    // Injection method. What is not bound is looked for on the handler's own object at creation (the
    // camera, its offsets and the drag handler).
    void Construct(engine::Optional<InputHandler> input, engine::Optional<engine::Camera> camera,
                   engine::Optional<CameraOffsetSettings> offsets,
                   engine::Optional<MovementArea> movementArea,
                   engine::Optional<CameraDragHandler> dragHandler);

    float CurrentZoom() const { return _currentZoom; }
    float MaxZoom() const { return _zoomMax; }
    float MinZoom() const { return _zoomMin; }

    // Animates the size from the current one to endZoom over duration seconds of game time (not clamped
    // to the pinch range). Cancelled through `source` or by this handler's destruction.
    engine::Task<> ZoomTransition(float endZoom, float duration, engine::CancellationTokenSource source);
    // Animates to the size that shows the whole map (WholeMapZoom).
    engine::Task<> ZoomToStartValue(float duration, engine::CancellationToken token);
    // The size that shows the whole map frame on the current screen.
    float WholeMapZoom() const;
    // The rule itself: (frame height - 3) / 2, widened for screens wider than the frame, rounded to two
    // decimals (halves to even). Frames or screens of no size answer `fallback`.
    static float WholeMapZoomFor(engine::Vec2 frameSize, engine::Vec2 screenSize, float fallback);

    // Pinch handlers (subscribed to the input while enabled).
    void HandleZoomStarted(engine::Vec2 centre);
    void HandleZoom(float delta, engine::Vec2 centre);
    // The map point under a screen position: where a ray from it hits a collider; the origin on a miss.
    engine::Vec2 MapPointUnder(engine::Vec2 screen) const;

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Subscribe();
    void FindMissing();
    void ApplyZoomMax();
    void Unsubscribe();
    engine::Task<> Animate(float endZoom, float duration, engine::CancellationToken token);
    engine::Vec2 ViewSize(float size) const;

    float _zoomMin = 5;
    float _startZoom = 10;
    float _currentZoom = 10;
    float appliedMax_ = -1;  // the _zoomMax the range was derived from
    engine::Vec2 _targetCameraPosition;

    engine::Ref<InputHandler> _input;
    engine::Ref<engine::Camera> _camera;
    engine::Ref<CameraOffsetSettings> _offsets;
    engine::Ref<MovementArea> _movementArea;
    engine::Ref<CameraDragHandler> _dragHandler;

    engine::Subscription startSub_, zoomSub_;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace game

// The drag handler is one of the injected services: complete it for the injection code.
#include "game/camera/CameraDragHandler.h"
