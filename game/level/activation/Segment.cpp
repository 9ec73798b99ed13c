#include "game/level/activation/Segment.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "game/level/items/CollectableObject.h"

namespace game {

void Segment::Activate(CollectableObject* obj) {
    ++ActiveCount;
    if (obj) obj->gameObject().SetActive(true);
}

void Segment::Remove(CollectableObject* obj) {
    --ActiveCount;
    auto it = std::find_if(List.begin(), List.end(),
                           [obj](const engine::Ref<CollectableObject>& r) { return r.Get() == obj; });
    if (it != List.end()) List.erase(it);
}

bool Segment::Contains(const CollectableObject* obj) const {
    return std::any_of(List.begin(), List.end(),
                       [obj](const engine::Ref<CollectableObject>& r) { return r.Get() == obj; });
}

void Segment::DropDestroyed() {
    List.erase(
        std::remove_if(List.begin(), List.end(), [](const engine::Ref<CollectableObject>& r) { return !r; }),
        List.end());
}

}  // namespace game
