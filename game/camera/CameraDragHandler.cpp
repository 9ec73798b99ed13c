#include "game/camera/CameraDragHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/camera/CameraOffsetSettings.h"
#include "game/camera/CameraZoomHandler.h"
#include "game/camera/GlobalConst.h"
#include "game/camera/InputHandler.h"
#include "game/camera/MovementArea.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

CameraDragHandler::CameraDragHandler(const CameraDragHandler& other)
    : Component(other),
      _dragSensitivity(other._dragSensitivity),
      _inertiaSlowing(other._inertiaSlowing),
      _zoomSlowingCoefficient(other._zoomSlowingCoefficient) {}

void CameraDragHandler::Construct(engine::Optional<engine::Camera> camera,
                                  engine::Optional<InputHandler> input,
                                  engine::Optional<CameraZoomHandler> zoom,
                                  engine::Optional<CameraOffsetSettings> offsets,
                                  engine::Optional<MovementArea> movementArea) {
    _camera.Reset(camera.get());
    _input.Reset(input.get());
    _zoom.Reset(zoom.get());
    _offsets.Reset(offsets.get());
    _movementArea.Reset(movementArea.get());
    if (IsAwake()) Awake();
    if (isActiveAndEnabled()) Subscribe();
}

void CameraDragHandler::Awake() {
    if (!_camera) _camera.Reset(gameObject().GetComponent<engine::Camera>());
    if (!_camera) _camera.Reset(engine::Camera::main());
    if (!_zoom) _zoom.Reset(gameObject().GetComponent<CameraZoomHandler>());
    if (!_offsets) _offsets.Reset(gameObject().GetComponent<CameraOffsetSettings>());
}

void CameraDragHandler::Start() {
    Awake();  // services added to the object after this handler
}

void CameraDragHandler::OnEnable() {
    Subscribe();
}

void CameraDragHandler::OnDisable() {
    Unsubscribe();
}

void CameraDragHandler::OnDestroy() {
    Unsubscribe();
    move_.Kill();
}

void CameraDragHandler::Subscribe() {
    Unsubscribe();
    InputHandler* input = _input.Get();
    if (!input) return;
    dragSub_ = input->OnDrag.Subscribe([this](float delta, Vec2 direction) { HoldDrag(delta, direction); });
    startSub_ = input->OnDragStarted.Subscribe([this] { _inertiaMovement = false; });
    endSub_ = input->OnDragEnded.Subscribe([this] { ReleaseDrag(); });
}

float CameraDragHandler::PanGain() const {
    engine::Camera* cam = _camera.Get();
    if (!cam) return 0;
    // A step moves the camera delta x sensitivity x size x the convert value in world units; the
    // picture moves that many units times pixels per unit, and size x pixels per unit is half the
    // screen's height.
    return _dragSensitivity * GlobalConst::ScreenConvertValue * cam->orthographicSize * cam->PixelsPerUnit();
}

void CameraDragHandler::ReleaseDrag() {
    _inertiaMovement = true;
    _currentSpeed = _delta;
}

void CameraDragHandler::Unsubscribe() {
    dragSub_.Reset();
    startSub_.Reset();
    endSub_.Reset();
}

Vec2 CameraDragHandler::ViewSize(float orthographicSize) const {
    if (auto* offsets = _offsets.Get()) return offsets->ViewSize(orthographicSize);
    engine::Camera* cam = _camera.Get();
    float aspect = cam ? cam->aspect() : CameraOffsetSettings::DEFAULT_ASPECT;
    return Vec2{2 * aspect, 2} * orthographicSize;
}

Vec3 CameraDragHandler::StepTarget() const {
    engine::Camera* cam = _camera.Get();
    float size = cam->orthographicSize;
    Vec3 p = cam->transform().position() +
             _direction * (_delta * _dragSensitivity * size * -GlobalConst::ScreenConvertValue);
    if (auto* area = _movementArea.Get()) p = area->ClampPosition(p, ViewSize(size));
    return p;
}

void CameraDragHandler::HoldDrag(float delta, Vec2 direction) {
    engine::Camera* cam = _camera.Get();
    if (!cam) return;
    _direction = Vec3{direction, 0};
    _delta = delta;
    _newPosition = StepTarget();
    cam->transform().SetPosition(_newPosition);
}

void CameraDragHandler::LateUpdate() {
    if (_inertiaMovement) StepInertia(engine::Time::deltaTime());
}

void CameraDragHandler::StepInertia(float dt) {
    engine::Camera* cam = _camera.Get();
    if (!_inertiaMovement || !cam) return;
    if (!(dt > 0)) return;
    dt = std::min(dt, MAX_INERTIA_STEP);
    _newPosition = StepTarget();
    float zoomMax = 0, zoomNow = 0;
    if (auto* zoom = _zoom.Get()) {
        zoomMax = zoom->MaxZoom();
        zoomNow = zoom->CurrentZoom();
    }
    float k = engine::Mathf::Clamp01(dt * (_inertiaSlowing + (zoomMax - zoomNow) * _zoomSlowingCoefficient));
    _currentSpeed *= 1 - k;
    cam->transform().SetPosition(
        Vec3::MoveTowards(cam->transform().position(), _newPosition, std::max(0.0f, _currentSpeed) * dt));
    if (_currentSpeed < 0.001f) {
        _inertiaMovement = false;
        _currentSpeed = 0;
    }
}

void CameraDragHandler::MoveTo(Vec3 position, float duration, float targetZoom) {
    engine::Camera* cam = _camera.Get();
    if (!cam) return;
    Vec3 target{position.x, position.y, -10};
    if (auto* area = _movementArea.Get()) target = area->ClampPosition(target, ViewSize(targetZoom));
    _newPosition = target;
    _inertiaMovement = false;
    move_.Kill();
    SetEnabled(false);
    engine::Ref<engine::Camera> camRef(cam);
    engine::Ref<CameraDragHandler> self(this);
    auto arrive = [self] {
        if (auto* me = self.Get()) me->SetEnabled(true);
    };
    if (!(duration > 0)) {
        cam->transform().SetPosition(target);
        arrive();
        return;
    }
    move_ = engine::Tween::To<Vec3>([camRef] { return camRef ? camRef->transform().position() : Vec3{}; },
                                    [camRef](Vec3 p) {
                                        if (camRef) camRef->transform().SetPosition(p);
                                    },
                                    target, duration)
                .SetEase(engine::Ease::Linear)
                .SetLink(gameObject())
                .OnComplete(arrive);
}

void CameraDragHandler::MoveToCenter(float duration) {
    engine::Camera* cam = _camera.Get();
    if (!cam) return;
    Vec3 centre = _movementArea ? _movementArea->GetCenterPosition() : cam->transform().position();
    MoveTo(centre, duration, cam->orthographicSize);
}

}  // namespace game
