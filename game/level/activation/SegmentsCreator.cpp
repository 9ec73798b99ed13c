#include "game/level/activation/SegmentsCreator.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/level/items/CollectableObject.h"
#include "game/level/wrongtap/WrongObject.h"

namespace game {

SegmentsCreator::SegmentsCreator(const SegmentsCreator& other) : Component(other), Size(other.Size) {
    // A copy gets its own cells (a shared cell would count objects of two maps).
    for (const auto& s : other.SegmentedObjects)
        SegmentedObjects.push_back(s ? std::make_shared<Segment>(*s) : nullptr);
}

void SegmentsCreator::OnCloned(const engine::CloneMap& map) {
    for (auto& s : SegmentedObjects)
        if (s)
            for (auto& r : s->List) r.Remap(map);
}

engine::BoxCollider2D* SegmentsCreator::FindBackground() const {
    if (auto* wrong = gameObject().GetComponentInChildren<WrongObject>(true))
        if (auto* box = wrong->gameObject().GetComponent<engine::BoxCollider2D>()) return box;
    for (auto& child : gameObject().children())
        if (auto* box = child->GetComponent<engine::BoxCollider2D>()) return box;
    return nullptr;
}

void SegmentsCreator::PlaceSegmentPositions() {
    engine::BoxCollider2D* box = FindBackground();
    if (!box) {
        engine::Log::Error("SegmentsCreator " + gameObject().name + ": no map background to place cells on");
        return;
    }
    int columns = Size.columns, rows = Size.rows;
    if (columns <= 0 || rows <= 0) return;
    engine::Vec2 size = box->size, offset = box->offset;
    engine::Vec3 p = box->transform().position();
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            auto index = static_cast<std::size_t>(CellIndex(i, j, rows));
            if (index >= SegmentedObjects.size() || !SegmentedObjects[index]) continue;
            SegmentedObjects[index]->Position = {p.x + offset.x - size.x / 2 + (i + 0.5f) * size.x / columns,
                                                 p.y + offset.y + size.y / 2 - (j + 0.5f) * size.y / rows, 0};
        }
}

}  // namespace game
