#pragma once
#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace game {

// The rectangle the camera's view must stay inside, given by two corner objects, and the map picture
// whose collider frames the whole-map zoom.
class MovementArea : public engine::Component {
  public:
    HOG_CLONEABLE(MovementArea)
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::SpriteRenderer> _back;
    engine::Ref<engine::BoxCollider2D> colliderBounds;
    engine::Ref<engine::SceneObject> _leftUpper;
    engine::Ref<engine::SceneObject> _rightLower;

    // Keeps a view of size `offsets` (width, height) centred on `point` inside the rectangle. A view wider
    // than the rectangle is pinned to its left edge, a taller one to its top edge; z is kept.
    engine::Vec3 ClampPosition(engine::Vec3 point, engine::Vec2 offsets) const;
    // Midpoint of the corners, at the camera's depth (z = -10).
    engine::Vec3 GetCenterPosition() const;
    // Collider width and height times the background's x scale (the map is scaled uniformly).
    engine::Vec3 GetFrameSize() const;

    engine::Vec2 LeftUpper() const;
    engine::Vec2 RightLower() const;
    bool HasCorners() const { return _leftUpper && _rightLower; }

    // Takes the map background (the WrongObject of the scene) when none is configured.
    void FindBackground();

  protected:
    void Awake() override;
};

}  // namespace game
