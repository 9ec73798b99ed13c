#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/di/Optional.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/level/items/ICollectTargetProvider.h"

namespace engine {
class Camera;
}

namespace game {

class CollectableObjectsListUI;
class CollectableObjectUI;
class MovementArea;

// The collect-flight service of a level: finds the slot of a picked object's kind, has the panel
// scroll to it and gives the object a target to fly to. Bound in the level context under itself and
// ICollectTargetProvider; the panel registers itself through Interface on its first frame.
class CollectableMoveHandler : public ICollectTargetProvider {
  public:
    // Injection: the movement area may be absent (tests, menus).
    void Construct(engine::Optional<MovementArea> movementArea);

    // None when the panel is not built yet, or when no slot shows this icon (logged). Otherwise the
    // slot is focused and the answer is, each frame, the world point under the slot's icon, kept inside
    // the panel's visible rectangle, at the flying object's own z.
    TargetFunction GetTargetPosition(const engine::SpritePtr& icon) override;

    // The world point under a slot's icon right now (see GetTargetPosition); `z` is kept.
    engine::Vec3 SlotWorldPoint(const CollectableObjectUI& slot, float z) const;

    // A flight aimed at the slot on this frame or the last one: it is on its way there, so moving the
    // slot now would make the flying object jump.
    bool IsFlightAimingAt(const CollectableObjectUI& slot) const;

    engine::Ref<CollectableObjectsListUI> Interface;

    // An empty "Collect Target" object at the movement area's centre (z = -10), made on first use.
    engine::SceneObject* CollectingTarget();
    void SetCollectingTarget(engine::SceneObject* target) { _collectingTarget.Reset(target); }

    static std::string NoSlotError(const engine::SpritePtr& icon);

  private:
    engine::Camera* Cam() const;
    void NoteAim(const engine::Ref<CollectableObjectUI>& slot);

    engine::Ref<MovementArea> _movementArea;
    engine::Ref<engine::Camera> _cam;
    engine::Ref<engine::SceneObject> _collectingTarget;
    // The last frame each slot was aimed at by a flight.
    std::vector<std::pair<engine::Ref<CollectableObjectUI>, std::int64_t>> aimedAt_;
};

}  // namespace game
