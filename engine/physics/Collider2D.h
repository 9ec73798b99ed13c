#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct PressEventData {
    int fingerId;
    Vec2 screenPosition;
    Vec3 worldPosition;
};

// Implemented by components that want the engine's press report when a new touch lands on a
// collider of their scene object.
class IPressHandler {
  public:
    virtual ~IPressHandler() = default;
    virtual void OnPress(const PressEventData& data) = 0;
};

class Collider2D : public Component {
  public:
    Collider2D();
    Collider2D(const Collider2D& other);
    ~Collider2D() override;
    Vec2 offset{};
    // Whether a world point lies inside the collider.
    virtual bool OverlapPoint(Vec2 world) const = 0;
    virtual Rect WorldBounds() const = 0;
    // Order among overlapping colliders: the sorting order of the sprite drawn with this object.
    int SortingKey() const;
    std::uint64_t creationIndex() const { return creationIndex_; }

  private:
    std::uint64_t creationIndex_;
};

// A rectangle in the object's local space (so it turns and scales with the object).
class BoxCollider2D : public Collider2D {
  public:
    HOG_CLONEABLE(BoxCollider2D)
    Vec2 size{1, 1};
    bool OverlapPoint(Vec2 world) const override;
    Rect WorldBounds() const override;
    // Sets the size to the sprite renderer's sprite on the same object.
    void FitToSprite();
};

// A convex or concave outline in the object's local space.
class PolygonCollider2D : public Collider2D {
  public:
    HOG_CLONEABLE(PolygonCollider2D)
    std::vector<Vec2> points;
    bool OverlapPoint(Vec2 world) const override;
    Rect WorldBounds() const override;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vec2 point;
    explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
  public:
    // Every enabled collider of an active object under the point, topmost first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 point, std::uint32_t layerMask = 0xFFFFFFFFu);
    static RaycastHit2D Raycast(Vec2 point, std::uint32_t layerMask = 0xFFFFFFFFu);
    static Collider2D* OverlapPoint(Vec2 point, std::uint32_t layerMask = 0xFFFFFFFFu) {
        return Raycast(point, layerMask).collider;
    }
};

}  // namespace engine
