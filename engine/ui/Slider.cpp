#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Slider::ClampValue(float v) const {
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::Set(float v, bool notify) {
    v = ClampValue(v);
    if (v == value_) {
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(value_);
}

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0;
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(t)));
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
    auto with = [axis](Vec2 v, float x) {
        if (axis == 0)
            v.x = x;
        else
            v.y = x;
        return v;
    };
    if (RectTransform* fill = fillRect.Get()) {
        Vec2 mn = fill->anchorMin(), mx = fill->anchorMax();
        if (reverse) {
            mn = with(mn, 1 - t);
            mx = with(mx, 1);
        } else {
            mn = with(mn, 0);
            mx = with(mx, t);
        }
        if (mn != fill->anchorMin() || mx != fill->anchorMax()) fill->SetAnchors(mn, mx);
    }
    if (RectTransform* handle = handleRect.Get()) {
        float p = reverse ? 1 - t : t;
        Vec2 mn = with(handle->anchorMin(), p), mx = with(handle->anchorMax(), p);
        if (mn != handle->anchorMin() || mx != handle->anchorMax()) handle->SetAnchors(mn, mx);
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    RectTransform* area = nullptr;
    if (RectTransform* fill = fillRect.Get()) area = fill->parentRect();
    if (!area)
        if (RectTransform* handle = handleRect.Get()) area = handle->parentRect();
    if (!area) area = RectTransform::Of(*this);
    if (!area) return;
    Rect r = area->rect();
    Vec2 local = area->ScreenToLocalPoint(screen);
    bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
    float t = horizontal ? (r.w > 0 ? (local.x - r.x) / r.w : 0) : (r.h > 0 ? (local.y - r.y) / r.h : 0);
    t = Mathf::Clamp01(t);
    if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value_ = ClampValue(value_);
    UpdateVisuals();
}

void Slider::LateUpdate() {
    Selectable::LateUpdate();
    // Limits may have been changed directly.
    float v = ClampValue(value_);
    if (v != value_) Set(v, true);
}

void Slider::OnCloned(const CloneMap& map) {
    Selectable::OnCloned(map);
    fillRect.Remap(map);
    handleRect.Remap(map);
}

}  // namespace engine
