#include "game/camera/InputHandler.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::Touch;
using engine::Vec2;

InputHandler* InputHandler::CreateOverlay(engine::RectTransform* parent, const std::string& name) {
    auto* image = engine::UiFactory::CreateImage(name, parent, engine::Color::Clear());
    image->rectTransform()->Stretch();
    image->raycastTarget = true;
    // The map under it must still get its presses.
    image->blocksWorldInput = false;
    return image->gameObject().AddComponent<InputHandler>();
}

void InputHandler::SavePosition() {
    const auto& touches = engine::Input::touches();
    _lastPosition = touches.empty() ? engine::Input::mousePosition() : touches.front().position;
}

bool InputHandler::IsCoveredByInterface(Vec2 screen) const {
    auto* events = engine::EventSystem::CurrentOrNull();
    return events && events->IsPointerOverUI(screen, _ignoreLayers);
}

bool InputHandler::IsPointerOverUI() const {
    return IsCoveredByInterface(_lastPosition);
}

void InputHandler::OnPointerDown(engine::PointerEventData&) {
    isPointerDown_ = true;
    SavePosition();
}

void InputHandler::OnPointerUp(engine::PointerEventData&) {
    isPointerDown_ = false;
}

void InputHandler::LateUpdate() {
    Process(engine::Input::touches());
}

void InputHandler::Process(const std::vector<Touch>& touches) {
    if (!touches.empty()) {
        DragStep(touches);
        PinchStep(touches);
        return;
    }
    isDragging_ = false;
    EndDrag();
    isZooming_ = false;
    _lastIsZooming = false;
}

void InputHandler::StartDrag() {
    if (_dragStartInvoked) return;
    OnDragStarted.Raise();
    _dragStartInvoked = true;
    _dragEndInvoked = false;
}

void InputHandler::EndDrag() {
    if (!_dragStartInvoked || _dragEndInvoked) return;
    OnDragEnded.Raise();
    _dragStartInvoked = false;
    _dragEndInvoked = true;
}

void InputHandler::DragStep(const std::vector<Touch>& touches) {
    if (!CanDrag) return;
    if (touches.size() >= 2) {
        // A pinch always ends a drag.
        isDragging_ = false;
        EndDrag();
        return;
    }
    _touchPosition = touches.front().position;
    if (IsCoveredByInterface(_touchPosition)) return;
    _touchDelta = Vec2::Distance(_lastPosition, _touchPosition);
    if (!(_touchDelta > sensitivity)) return;
    StartDrag();
    isDragging_ = true;
    _lastPosition = _touchPosition;
    Vec2 average;
    for (const Touch& t : touches) average += t.deltaPosition;
    average = average / static_cast<float>(touches.size());
    if (average.SqrMagnitude() < 1e-10f) return;
    OnDrag.Raise(average.Magnitude(), average.Normalized());
}

void InputHandler::PinchStep(const std::vector<Touch>& touches) {
    if (!CanZoom) return;
    bool wasZooming = _lastIsZooming;
    bool pinching = touches.size() >= 2;
    isZooming_ = pinching;
    if (pinching && !wasZooming) OnZoomStarted.Raise((touches[0].position + touches[1].position) * 0.5f);
    _lastIsZooming = pinching;
    if (!pinching) return;
    _touch1 = touches[0];
    _touch2 = touches[1];
    _firstTouchDir = _touch1.position - _touch1.deltaPosition;
    _secondTouchDir = _touch2.position - _touch2.deltaPosition;
    _distanceBtwTouchesDirections = Vec2::Distance(_firstTouchDir, _secondTouchDir);
    _distanceBtwTouchesPositions = Vec2::Distance(_touch1.position, _touch2.position);
    _currentZoom = _distanceBtwTouchesDirections - _distanceBtwTouchesPositions;
    OnZoom.Raise(_currentZoom, (_touch1.position + _touch2.position) * 0.5f);
}

}  // namespace game
