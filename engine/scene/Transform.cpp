#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Affine2D Affine2D::TRS(Vec3 p, float rotationDeg, Vec3 s) {
    float r = rotationDeg * DEG2RAD;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y, p.z};
}

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {1, 0, 0, 1, -tx, -ty, -tz};  // degenerate scale: translate back only
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
}

Affine2D Transform::LocalMatrix() const {
    if (localRotation_ != trigAngle_) {
        float r = localRotation_ * DEG2RAD;
        cos_ = std::cos(r);
        sin_ = std::sin(r);
        trigAngle_ = localRotation_;
    }
    const Vec3& p = localPosition_;
    const Vec3& s = localScale_;
    return {cos_ * s.x, sin_ * s.x, -sin_ * s.y, cos_ * s.y, p.x, p.y, p.z};
}

Affine2D Transform::LocalToWorld() const {
    Affine2D local = LocalMatrix();
    if (auto* p = parent()) return p->LocalToWorld() * local;
    return local;
}

Vec3 Transform::position() const {
    if (auto* p = parent()) return p->TransformPoint(localPosition_);
    return localPosition_;
}

void Transform::SetPosition(Vec3 world) {
    if (auto* p = parent())
        localPosition_ = p->InverseTransformPoint(world);
    else
        localPosition_ = world;
}

float Transform::rotation() const {
    float r = localRotation_;
    for (auto* p = parent(); p; p = p->parent()) r += p->localRotation_;
    return r;
}

void Transform::SetRotation(float worldDegrees) {
    auto* p = parent();
    localRotation_ = worldDegrees - (p ? p->rotation() : 0.0f);
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (auto* p = parent(); p; p = p->parent()) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        s.z *= p->localScale_.z;
    }
    return s;
}

Transform* Transform::parent() const {
    return owner_->parent_ ? &owner_->parent_->transform_ : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    SceneObject* self = owner_;
    SceneObject* target = newParent ? &newParent->gameObject() : nullptr;
    if (target == self->parent_) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();

    std::unique_ptr<SceneObject> owned = self->DetachFromParent();
    if (target) {
        self->parent_ = target;
        if (target->scene_ != self->scene_) self->MoveToScene(target->scene_);
        target->children_.push_back(std::move(owned));
    } else {
        self->parent_ = nullptr;
        self->scene_->roots_.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
        auto safe = [](float v) { return std::fabs(v) < 1e-12f ? 1.0f : v; };
        localScale_ = {worldScale.x / safe(ps.x), worldScale.y / safe(ps.y), worldScale.z / safe(ps.z)};
    }
    self->RefreshActiveStates();
}

int Transform::childCount() const {
    return static_cast<int>(owner_->children_.size());
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return &owner_->children_[index]->transform_;
}

int Transform::GetSiblingIndex() const {
    const auto& list = owner_->parent_ ? owner_->parent_->children_ : owner_->scene_->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == owner_) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = owner_->parent_ ? owner_->parent_->children_ : owner_->scene_->roots_;
    int current = GetSiblingIndex();
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == current) return;
    auto item = std::move(list[current]);
    list.erase(list.begin() + current);
    list.insert(list.begin() + index, std::move(item));
}

void Transform::SetAsLastSibling() {
    const auto& list = owner_->parent_ ? owner_->parent_->children_ : owner_->scene_->roots_;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    std::size_t start = 0;
    while (current && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (auto& child : current->owner_->children_)
            if (child->name == part) {
                next = &child->transform_;
                break;
            }
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == other) return true;
    return false;
}

}  // namespace engine
