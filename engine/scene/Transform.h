#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class SceneObject;

// 2D affine transform with a depth: x' = a*x + c*y + tx, y' = b*x + d*y + ty, z' = z + tz.
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Vec3 Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b,        b * o.a + d * o.b,        a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, tz + o.tz};
    }
    Affine2D Inverse() const;
    static Affine2D TRS(Vec3 position, float rotationDeg, Vec3 scale);
};

// Position, rotation (degrees about z) and scale of a scene object, relative to its parent.
// The hierarchy itself (parent, children, sibling order) lives here too.
class Transform {
  public:
    explicit Transform(SceneObject* owner) : owner_(owner) {}

    SceneObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) { localPosition_ = p; }
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    // World rotation in degrees (sum along the parent chain).
    float rotation() const;
    void SetRotation(float worldDegrees);
    // Euler z in [0, 360), as an editor shows it.
    float eulerZ() const { return Mathf::Repeat360(rotation()); }
    Vec3 lossyScale() const;

    Affine2D LocalToWorld() const;
    Affine2D WorldToLocal() const { return LocalToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return WorldToLocal().Apply(world); }

    Transform* parent() const;
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    // Direct child by name, or a path "a/b/c".
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;

  private:
    Affine2D LocalMatrix() const;

    SceneObject* owner_;
    Vec3 localPosition_{};
    float localRotation_ = 0;
    Vec3 localScale_{1, 1, 1};
    // Cosine and sine of the last rotation seen, so matrices need no trigonometry while it stays.
    mutable float trigAngle_ = 0, cos_ = 1, sin_ = 0;
};

}  // namespace engine
