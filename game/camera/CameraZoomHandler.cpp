#include "game/camera/CameraZoomHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/camera/CameraDragHandler.h"
#include "game/camera/CameraOffsetSettings.h"
#include "game/camera/GlobalConst.h"
#include "game/camera/InputHandler.h"
#include "game/camera/MovementArea.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

CameraZoomHandler::CameraZoomHandler(const CameraZoomHandler& other)
    : Component(other), _zoomSensitivity(other._zoomSensitivity), _zoomMax(other._zoomMax) {}

void CameraZoomHandler::Construct(engine::Optional<InputHandler> input,
                                  engine::Optional<engine::Camera> camera,
                                  engine::Optional<CameraOffsetSettings> offsets,
                                  engine::Optional<MovementArea> movementArea,
                                  engine::Optional<CameraDragHandler> dragHandler) {
    _input.Reset(input.get());
    _camera.Reset(camera.get());
    _offsets.Reset(offsets.get());
    _movementArea.Reset(movementArea.get());
    _dragHandler.Reset(dragHandler.get());
    if (IsAwake()) FindMissing();
    if (IsAwake() && _camera) _camera->orthographicSize = _startZoom;
    if (isActiveAndEnabled()) Subscribe();
}

void CameraZoomHandler::FindMissing() {
    if (!_camera) _camera.Reset(gameObject().GetComponent<engine::Camera>());
    if (!_camera) _camera.Reset(engine::Camera::main());
    if (!_offsets) _offsets.Reset(gameObject().GetComponent<CameraOffsetSettings>());
    if (!_dragHandler) _dragHandler.Reset(gameObject().GetComponent<CameraDragHandler>());
}

void CameraZoomHandler::Awake() {
    FindMissing();
    ApplyZoomMax();
}

// Scenes built in code may configure the handler after adding it (after its Awake), and may add the drag
// handler after it: take both into account before the first frame.
void CameraZoomHandler::Start() {
    FindMissing();
    if (_zoomMax != appliedMax_) ApplyZoomMax();
}

void CameraZoomHandler::ApplyZoomMax() {
    if (!(_zoomMax >= MIN_ZOOM_MAX)) {
        engine::Log::Error("CameraZoomHandler: zoom max " + std::to_string(_zoomMax) +
                           " is too small, using " + std::to_string(MIN_ZOOM_MAX));
        _zoomMax = MIN_ZOOM_MAX;
    }
    _zoomSensitivity = std::max(_zoomSensitivity, 0.1f);
    _startZoom = _zoomMax;
    _zoomMin = _zoomMax * 0.5f;
    _currentZoom = _zoomMax;
    appliedMax_ = _zoomMax;
    if (auto* cam = _camera.Get()) cam->orthographicSize = _startZoom;
}

void CameraZoomHandler::OnEnable() {
    Subscribe();
}

void CameraZoomHandler::OnDisable() {
    Unsubscribe();
}

void CameraZoomHandler::OnDestroy() {
    Unsubscribe();
    lifetime_.Cancel();
}

void CameraZoomHandler::Subscribe() {
    Unsubscribe();
    InputHandler* input = _input.Get();
    if (!input) return;
    startSub_ = input->OnZoomStarted.Subscribe([this](Vec2 centre) { HandleZoomStarted(centre); });
    zoomSub_ = input->OnZoom.Subscribe([this](float delta, Vec2 centre) { HandleZoom(delta, centre); });
}

void CameraZoomHandler::Unsubscribe() {
    startSub_.Reset();
    zoomSub_.Reset();
}

Vec2 CameraZoomHandler::ViewSize(float size) const {
    if (auto* offsets = _offsets.Get()) return offsets->ViewSize(size);
    float aspect = _camera ? _camera->aspect() : CameraOffsetSettings::DEFAULT_ASPECT;
    return Vec2{2 * aspect, 2} * size;
}

Vec2 CameraZoomHandler::MapPointUnder(Vec2 screen) const {
    engine::Camera* cam = _camera.Get();
    if (!cam) return {};
    Vec3 world = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    auto hit = engine::Physics2D::Raycast(world.xy());
    return hit ? hit.point : Vec2{};
}

void CameraZoomHandler::HandleZoomStarted(Vec2 centre) {
    _targetCameraPosition = MapPointUnder(centre);
}

void CameraZoomHandler::HandleZoom(float delta, Vec2 centre) {
    engine::Camera* cam = _camera.Get();
    if (!cam || !std::isfinite(delta)) return;
    float size = engine::Mathf::Clamp(
        _currentZoom + _zoomSensitivity * delta * GlobalConst::ScreenConvertValue, _zoomMin, _zoomMax);
    _currentZoom = size;
    if (size == cam->orthographicSize) return;
    cam->orthographicSize = size;
    if (auto* area = _movementArea.Get())
        cam->transform().SetPosition(area->ClampPosition(cam->transform().position(), ViewSize(size)));
    Vec2 p = MapPointUnder(centre);
    // size >= _zoomMin = _zoomMax / 2 > 0, so the ratio is finite.
    Vec2 offset = (p - _targetCameraPosition) * (_zoomMax / size);
    float d = offset.Magnitude();
    Vec2 direction = d > 1e-5f ? offset / d : Vec2{};
    if (auto* drag = _dragHandler.Get()) drag->HoldDrag(d * GlobalConst::ZoomSensitivity, direction);
}

engine::Task<> CameraZoomHandler::Animate(float endZoom, float duration, engine::CancellationToken token) {
    engine::Ref<engine::Camera> camRef = _camera;
    engine::Ref<CameraZoomHandler> self(this);
    if (!camRef) co_return;
    float start = engine::Time::time();
    float from = camRef->orthographicSize;
    while (true) {
        float elapsed = engine::Time::time() - start;
        if (elapsed > duration) break;
        float t = duration > 0 ? engine::Mathf::Clamp01(elapsed / duration) : 1.0f;
        float size = engine::Mathf::LerpUnclamped(from, endZoom, t);
        if (!self || !camRef) co_return;
        camRef->orthographicSize = size;
        self->_currentZoom = size;
        co_await engine::Wait::NextFrame(token);
    }
}

engine::Task<> CameraZoomHandler::ZoomTransition(float endZoom, float duration,
                                                 engine::CancellationTokenSource source) {
    auto linked = engine::CancellationTokenSource::CreateLinked({source.Token(), lifetime_.Token()});
    endZoom = std::max(endZoom, MIN_ORTHOGRAPHIC_SIZE);
    co_await Animate(endZoom, duration, linked.Token());
}

engine::Task<> CameraZoomHandler::ZoomToStartValue(float duration, engine::CancellationToken token) {
    auto linked = engine::CancellationTokenSource::CreateLinked({token, lifetime_.Token()});
    co_await Animate(WholeMapZoom(), duration, linked.Token());
}

float CameraZoomHandler::WholeMapZoom() const {
    Vec3 frame = _movementArea ? _movementArea->GetFrameSize() : Vec3{};
    Vec2 screen = engine::Engine::CurrentOrNull() ? engine::Engine::Current().ScreenSize() : Vec2{};
    if (!(screen.x >= 1 && screen.y >= 1)) {
        // Minimised: take the aspect last seen, at an arbitrary height.
        Vec2 v = _offsets ? _offsets->Value() : Vec2{2 * CameraOffsetSettings::DEFAULT_ASPECT, 2};
        screen = {v.x * 500, v.y * 500};
    }
    return WholeMapZoomFor(frame.xy(), screen, _zoomMax);
}

float CameraZoomHandler::WholeMapZoomFor(Vec2 frameSize, Vec2 screenSize, float fallback) {
    if (!(frameSize.x > 0 && frameSize.y > 0 && screenSize.x > 0 && screenSize.y > 0)) return fallback;
    float frameAspect = frameSize.x / frameSize.y;
    float screenAspect = screenSize.x / screenSize.y;
    float size = (frameSize.y - 3) * 0.5f;
    if (!(screenAspect < frameAspect)) size *= frameAspect / screenAspect;
    // Two decimals, an exact half going to the even neighbour.
    double r = static_cast<double>(size) * 100.0, low = std::floor(r), rest = r - low;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(low, 2.0) != 0)) low += 1;
    size = static_cast<float>(low / 100.0);
    // A frame under three units high would give no size at all.
    return std::max(size, MIN_ORTHOGRAPHIC_SIZE);
}

}  // namespace game
