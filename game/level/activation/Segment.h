#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Object.h"

namespace game {

class CollectableObject;

// One cell of the map's grid: the hidden objects lying in it that are not collected yet, and how many
// of them this cell has put on the field.
class Segment {
  public:
    std::vector<engine::Ref<CollectableObject>> List;
    int ActiveCount = 0;
    engine::Vec3 Position;

    // Counts the object as placed by this cell and shows it.
    void Activate(CollectableObject* obj);
    // Counts the object as gone from this cell's field and forgets it.
    void Remove(CollectableObject* obj);
    bool Contains(const CollectableObject* obj) const;
    // Drops entries whose object no longer exists.
    void DropDestroyed();
};
using SegmentPtr = std::shared_ptr<Segment>;

}  // namespace game
