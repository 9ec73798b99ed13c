#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

float& At(Vec2& v, int a) {
    return a == 0 ? v.x : v.y;
}
float At(const Vec2& v, int a) {
    return a == 0 ? v.x : v.y;
}

// Critically damped spring towards a target, as game toolkits commonly do it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return RectTransform::Of(*this);
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* v = viewRect();
    if (!v) return {};
    Rect r = v->rect();
    return {{r.xMin(), r.yMin()}, {r.xMax(), r.yMax()}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* c = content.Get();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    Vec2 corners[4];
    c->GetWorldCorners(corners);
    Affine2D toView = v->transform().WorldToLocal();
    Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
             {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
    for (auto& p : corners) {
        Vec2 q = toView.Apply({p.x, p.y, 0}).xy();
        b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
        b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
    }
    // Content smaller than the view behaves as if it were as large as the view, around its pivot.
    Bounds view = ViewBounds();
    for (int a = 0; a < 2; ++a) {
        float diff = At(view.size(), a) - At(b.size(), a);
        if (diff > 0) {
            float p = At(c->pivot(), a);
            At(b.min, a) -= diff * p;
            At(b.max, a) += diff * (1 - p);
        }
    }
    return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds(), c = ContentBounds();
    bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        float mn = At(c.min, a) + At(delta, a), mx = At(c.max, a) + At(delta, a);
        float maxOffset = At(view.max, a) - mx;
        float minOffset = At(view.min, a) - mn;
        if (minOffset < -0.001f)
            At(offset, a) = minOffset;
        else if (maxOffset > 0.001f)
            At(offset, a) = maxOffset;
    }
    return offset;
}

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - (1 / ((std::abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Vec2 current = c->anchoredPosition();
    if (!horizontal) p.x = current.x;
    if (!vertical) p.y = current.y;
    if (p != current) c->SetAnchoredPosition(p);
}

Vec2 ScrollRect::normalizedPosition() const {
    Vec2 out{};
    if (!content) return out;
    Bounds view = ViewBounds(), c = ContentBounds();
    for (int a = 0; a < 2; ++a) {
        float hidden = At(c.size(), a) - At(view.size(), a);
        if (hidden <= 0.001f)
            At(out, a) = At(view.min, a) > At(c.min, a) + 0.001f ? 1.0f : 0.0f;
        else
            At(out, a) = (At(view.min, a) - At(c.min, a)) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedAxis(int a, float value) {
    RectTransform* c = content.Get();
    if (!c) return;
    Bounds view = ViewBounds(), cb = ContentBounds();
    float hidden = At(cb.size(), a) - At(view.size(), a);
    float wantMin = At(view.min, a) - value * hidden;
    float delta = wantMin - At(cb.min, a);
    if (std::abs(delta) < 0.0001f) return;
    Vec2 p = c->anchoredPosition();
    At(p, a) += delta;
    c->SetAnchoredPosition(p);
    velocity_ = {};
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedAxis(0, p.x);
    SetNormalizedAxis(1, p.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float x) {
    SetNormalizedAxis(0, x);
}
void ScrollRect::SetVerticalNormalizedPosition(float y) {
    SetNormalizedAxis(1, y);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* v = viewRect();
    RectTransform* c = content.Get();
    if (!isActiveAndEnabled() || !v || !c || dragging_) return;
    pointerStartLocal_ = v->ScreenToLocalPoint(e.position);
    contentStartPosition_ = c->anchoredPosition();
    dragging_ = true;
    dragPointer_ = e.pointerId;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* v = viewRect();
    RectTransform* c = content.Get();
    if (!dragging_ || e.pointerId != dragPointer_ || !isActiveAndEnabled() || !v || !c) return;
    Vec2 local = v->ScreenToLocalPoint(e.position);
    Vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    Vec2 offset = CalculateOffset(position - c->anchoredPosition());
    position += offset;
    if (movementType == MovementType::Elastic) {
        Bounds view = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, view.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, view.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
    if (e.pointerId != dragPointer_) return;
    dragging_ = false;
    dragPointer_ = -1;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    dragPointer_ = -1;
    velocity_ = {};
    hasPrev_ = false;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{}) && dt > 0) {
        Vec2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType == MovementType::Elastic && At(offset, a) != 0) {
                float speed = At(velocity_, a);
                float start = At(position, a);
                At(position, a) = SmoothDamp(start, start + At(offset, a), speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                At(velocity_, a) = speed;
            } else if (inertia) {
                At(velocity_, a) *= std::pow(decelerationRate, dt);
                if (std::abs(At(velocity_, a)) < 1) At(velocity_, a) = 0;
                At(position, a) += At(velocity_, a) * dt;
            } else {
                At(velocity_, a) = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    Vec2 now = c->anchoredPosition();
    if (dragging_ && inertia && dt > 0 && hasPrev_) {
        Vec2 v = (now - prevPosition_) / dt;
        velocity_ = Vec2::Lerp(velocity_, v, std::min(1.0f, dt * 10));
    }
    prevPosition_ = now;
    hasPrev_ = true;
    Vec2 n = normalizedPosition();
    if (n != lastNormalized_) {
        lastNormalized_ = n;
        onValueChanged.Raise(n);
    }
}

void ScrollRect::OnCloned(const CloneMap& map) {
    content.Remap(map);
    viewport.Remap(map);
}

}  // namespace engine
