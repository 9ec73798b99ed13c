#include "game/level/activation/GameMapCollectables.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "game/level/activation/SegmentsCreator.h"
#include "game/level/items/CollectableObject.h"

namespace game {

void GameMapCollectables::CollectActiveObjects(engine::Scene* scene) {
    PickableObjects.clear();
    if (!scene) scene = &engine::Engine::Current().ActiveScene();
    bool anyGrid = false;
    for (auto* root : scene->RootObjects()) {
        for (auto* creator : root->GetComponentsInChildren<SegmentsCreator>()) {
            anyGrid = true;
            creator->PlaceSegmentPositions();
            for (auto& cell : creator->SegmentedObjects)
                if (cell) cell->DropDestroyed();
            for (auto& cell : creator->SegmentedObjects) {
                if (!cell) continue;
                if (!cell->List.empty()) {
                    CollectableObject* first = cell->List.front().Get();
                    bool active = first->gameObject().activeSelf();
                    // Content switches a cell off by deactivating its first object.
                    if (active || (first->IsPicked() && !active)) ActiveSegments.push_back(cell);
                }
                for (auto& ref : cell->List) {
                    CollectableObject* obj = ref.Get();
                    if (obj->gameObject().activeSelf() && obj->AddToObjectsList())
                        PickableObjects.push_back(obj);
                }
            }
        }
    }
    if (anyGrid) return;
    // A map without a grid (scenes built for tests and benchmarks): every active object that asks to be
    // registered is, and, with no cells, activation leaves them all as the scene has them.
    for (auto* root : scene->RootObjects())
        for (auto* obj : root->GetComponentsInChildren<CollectableObject>())
            if (obj->AddToObjectsList()) PickableObjects.push_back(obj);
}
}  // namespace game
