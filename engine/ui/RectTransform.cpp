#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
float Get(Vec2 v, int a) {
    return a == 0 ? v.x : v.y;
}
void Set(Vec2& v, int a, float value) {
    (a == 0 ? v.x : v.y) = value;
}
}  // namespace

RectTransform::RectTransform(const RectTransform& other)
    : Component(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition()),
      sizeDelta_(other.sizeDelta_),
      size_(other.size_),
      anchorReference_(other.anchorReference_),
      writtenLocal_(other.writtenLocal_),
      hasWritten_(false) {}

Vec2 RectTransform::anchoredPosition() const {
    if (!hasWritten_) return anchoredPosition_;
    // A move of the Transform made elsewhere (a tween, a follower) counts as a move of the anchored position.
    return anchoredPosition_ + (transform().localPosition().xy() - writtenLocal_);
}

void RectTransform::WriteLocalPosition(Vec2 local) {
    Vec3 p = transform().localPosition();
    transform().SetLocalPosition({local.x, local.y, p.z});
    writtenLocal_ = transform().localPosition().xy();
    hasWritten_ = true;
}

bool RectTransform::AbsorbExternalMove() {
    if (!hasWritten_) return false;
    Vec2 local = transform().localPosition().xy();
    if (local == writtenLocal_) return false;
    anchoredPosition_ += local - writtenLocal_;
    writtenLocal_ = local;
    return true;
}

void RectTransform::SetAnchorMin(Vec2 v) {
    AbsorbExternalMove();
    anchorMin_ = v;
    MarkLayoutDirty();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    AbsorbExternalMove();
    anchorMax_ = v;
    MarkLayoutDirty();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    AbsorbExternalMove();
    anchorMin_ = min;
    anchorMax_ = max;
    MarkLayoutDirty();
}

void RectTransform::SetPivot(Vec2 v) {
    AbsorbExternalMove();
    pivot_ = v;
    MarkLayoutDirty();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    anchoredPosition_ = v;
    // The anchor reference only changes with the layout; a move needs no layout pass.
    WriteLocalPosition(anchorReference_ + v);
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    if (!rootCanvas()) {
        // Outside any canvas there is no parent rectangle: the size is the size delta.
        size_ = v;
        return;
    }
    MarkLayoutDirty();
}

Vec2 RectTransform::offsetMin() const {
    Vec2 ap = anchoredPosition();
    return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
    Vec2 ap = anchoredPosition();
    return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
    Vec2 offset = v - offsetMin();
    Vec2 ap = anchoredPosition();
    SetSizeDelta(sizeDelta_ - offset);
    SetAnchoredPosition({ap.x + offset.x * (1 - pivot_.x), ap.y + offset.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 offset = v - offsetMax();
    Vec2 ap = anchoredPosition();
    SetSizeDelta(sizeDelta_ + offset);
    SetAnchoredPosition({ap.x + offset.x * pivot_.x, ap.y + offset.y * pivot_.y});
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    pivot_ = {0.5f, 0.5f};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    anchoredPosition_ = {(left - right) * 0.5f, (bottom - top) * 0.5f};
    if (hasWritten_) writtenLocal_ = transform().localPosition().xy();
    MarkLayoutDirty();
}

void RectTransform::Place(Vec2 anchor, Vec2 size, Vec2 position, Vec2 pivot) {
    anchorMin_ = anchor;
    anchorMax_ = anchor;
    pivot_ = pivot;
    sizeDelta_ = size;
    anchoredPosition_ = position;
    if (hasWritten_) writtenLocal_ = transform().localPosition().xy();
    if (!rootCanvas()) size_ = size;
    MarkLayoutDirty();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int a = static_cast<int>(axis);
    RectTransform* parent = parentRect();
    float parentSize = parent ? Get(parent->size(), a) : 0;
    Vec2 sd = sizeDelta_;
    Set(sd, a, size - parentSize * (Get(anchorMax_, a) - Get(anchorMin_, a)));
    SetSizeDelta(sd);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int a = (edge == Edge::Left || edge == Edge::Right) ? 0 : 1;
    bool end = edge == Edge::Right || edge == Edge::Top;
    float anchor = end ? 1.0f : 0.0f;
    Vec2 ap = anchoredPosition();
    Set(anchorMin_, a, anchor);
    Set(anchorMax_, a, anchor);
    Vec2 sd = sizeDelta_;
    Set(sd, a, size);
    sizeDelta_ = sd;
    float p = Get(pivot_, a);
    Set(ap, a, end ? -inset - size * (1 - p) : inset + size * p);
    anchoredPosition_ = ap;
    if (hasWritten_) writtenLocal_ = transform().localPosition().xy();
    if (!rootCanvas()) size_ = sizeDelta_;
    MarkLayoutDirty();
}

Rect RectTransform::rect() const {
    if (Canvas* root = rootCanvas()) root->UpdateLayoutIfDirty();
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    Rect r = rect();
    Affine2D m = transform().LocalToWorld();
    out[0] = m.Apply({r.xMin(), r.yMin(), 0}).xy();
    out[1] = m.Apply({r.xMax(), r.yMin(), 0}).xy();
    out[2] = m.Apply({r.xMax(), r.yMax(), 0}).xy();
    out[3] = m.Apply({r.xMin(), r.yMax(), 0}).xy();
}

Rect RectTransform::worldRect() const {
    Vec2 c[4];
    GetWorldCorners(c);
    return Rect::Bounds(c, 4);
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    return rect().Contains(ScreenToLocalPoint(screen));
}

Vec2 RectTransform::ScreenToLocalPoint(Vec2 screen) const {
    return transform().WorldToLocal().Apply({screen.x, screen.y, 0}).xy();
}

Vec2 RectTransform::LocalToScreenPoint(Vec2 local) const {
    return transform().LocalToWorld().Apply({local.x, local.y, 0}).xy();
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* found = nullptr;
    for (const SceneObject* o = &gameObject(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) found = c;
    return found;
}

RectTransform* RectTransform::parentRect() const {
    SceneObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

void RectTransform::MarkLayoutDirty() const {
    if (Canvas* root = rootCanvas()) root->MarkLayoutDirty();
}

void RectTransform::RecalculateAxis(int a, float ps, float parentPivot) {
    float lo = Get(anchorMin_, a), hi = Get(anchorMax_, a);
    Set(size_, a, ps * (hi - lo) + Get(sizeDelta_, a));
    float anchorPoint = lo + (hi - lo) * Get(pivot_, a);
    Set(anchorReference_, a, -parentPivot * ps + ps * anchorPoint);
}

void RectTransform::ApplyPosition() {
    Vec2 target = anchorReference_ + anchoredPosition_;
    if (hasWritten_ && target == writtenLocal_ && transform().localPosition().xy() == target) return;
    WriteLocalPosition(target);
}

void RectTransform::DriveAxis(int a, float anchor, float size, float position) {
    Set(anchorMin_, a, anchor);
    Set(anchorMax_, a, anchor);
    Set(sizeDelta_, a, size);
    Set(anchoredPosition_, a, position);
}

void RectTransform::DriveSizeDelta(int a, float value) {
    Set(sizeDelta_, a, value);
}

void RectTransform::PlaceAsRoot(Vec2 size, Vec2 screenCenter, float scale) {
    anchorMin_ = anchorMax_ = pivot_ = {0.5f, 0.5f};
    sizeDelta_ = size_ = size;
    anchoredPosition_ = anchorReference_ = {};
    Vec3 p = transform().localPosition();
    transform().SetLocalPosition({screenCenter.x, screenCenter.y, p.z});
    transform().SetLocalScale({scale, scale, 1});
    writtenLocal_ = screenCenter;
    hasWritten_ = false;  // a root's position is the canvas's business, never an anchored position
}

RectTransform* RectTransform::Of(const Component& component, bool add) {
    SceneObject& o = component.gameObject();
    if (auto* rt = o.GetComponent<RectTransform>()) return rt;
    return add ? o.AddComponent<RectTransform>() : nullptr;
}

void RectTransform::OnEnable() {
    MarkLayoutDirty();
}
void RectTransform::OnDisable() {
    MarkLayoutDirty();
}

}  // namespace engine
