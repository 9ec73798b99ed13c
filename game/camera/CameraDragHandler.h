#pragma once
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/camera/CameraOffsetSettings.h"
#include "game/camera/InputHandler.h"
#include "game/camera/MovementArea.h"

namespace game {

class InputHandler;
class CameraZoomHandler;
class CameraOffsetSettings;
class MovementArea;

// Pans the camera with one finger (the picture follows the finger), glides on with inertia after the
// finger lifts, and flies it by script (level end, boosters, tutorials). The view never leaves the
// movement area.
class CameraDragHandler : public engine::Component, public engine::Injectable<CameraDragHandler> {
  public:
    HOG_CLONEABLE(CameraDragHandler)
    CameraDragHandler() = default;
    CameraDragHandler(const CameraDragHandler& other);

    float _dragSensitivity = 1;
    float _inertiaSlowing = 0.135f;
    float _zoomSlowingCoefficient = 0.1f;
    // A single inertia step never simulates more than this (seconds): after a pause the glide
    // resumes where it was instead of jumping.
    static constexpr float MAX_INERTIA_STEP = 0.1f;

    // Injection method. What is not bound is looked for on the handler's own object at creation (the
    // camera, its offsets and the zoom handler); without an input the handler pans only by script.
    void Construct(engine::Optional<engine::Camera> camera, engine::Optional<InputHandler> input,
                   engine::Optional<CameraZoomHandler> zoom, engine::Optional<CameraOffsetSettings> offsets,
                   engine::Optional<MovementArea> movementArea);

    // One pan step: moves the camera against the finger by delta pixels along direction, clamped.
    void HoldDrag(float delta, engine::Vec2 direction);
    // The finger lifted: the camera glides on with the last pan step's speed.
    void ReleaseDrag();
    // Screen pixels the picture moves per pixel of finger travel, the same at every zoom (0 without a
    // camera).
    float PanGain() const;
    // Flies the camera to `position` (clamped for a view of size `targetZoom`) over `duration` seconds,
    // linearly; panning and inertia are off until it arrives.
    void MoveTo(engine::Vec3 position, float duration, float targetZoom);
    // MoveTo the centre of the movement area at the current zoom (the level end uses it).
    void MoveToCenter(float duration);
    // The scripted move in flight, if any (callers may wait for it).
    const engine::Tween& CurrentMove() const { return move_; }
    bool IsMoving() const { return move_.IsActive(); }

    // One inertia step of dt seconds (LateUpdate calls it with the frame time).
    void StepInertia(float dt);
    bool IsInertiaRunning() const { return _inertiaMovement; }
    float CurrentSpeed() const { return _currentSpeed; }
    engine::Vec3 NewPosition() const { return _newPosition; }

    // The view size (world units) for an orthographic size.
    engine::Vec2 ViewSize(float orthographicSize) const;
    engine::Camera* camera() const { return _camera.Get(); }

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Subscribe();
    void Unsubscribe();
    engine::Vec3 StepTarget() const;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<InputHandler> _input;
    engine::Ref<CameraZoomHandler> _zoom;
    engine::Ref<CameraOffsetSettings> _offsets;
    engine::Ref<MovementArea> _movementArea;

    engine::Vec3 _newPosition;
    float _delta = 0;
    bool _inertiaMovement = false;
    float _currentSpeed = 0;
    engine::Vec3 _direction;

    engine::Subscription dragSub_, startSub_, endSub_;
    engine::Tween move_;
};

}  // namespace game

// The zoom handler is one of the injected services: complete it for the injection code.
#include "game/camera/CameraZoomHandler.h"
