#pragma once
#include <vector>

#include "engine/scene/Object.h"
#include "game/level/activation/Segment.h"

namespace engine {
class Scene;
}

namespace game {

class CollectableObject;

// Gathers, at level start, the map's cells that take part in activation and the hidden objects to
// register.
class GameMapCollectables {
  public:
    std::vector<SegmentPtr> ActiveSegments;
    std::vector<CollectableObject*> PickableObjects;

    // Every SegmentsCreator of the scene (the active scene when none is given), in scene order.
    void CollectActiveObjects(engine::Scene* scene = nullptr);
};

}  // namespace game
