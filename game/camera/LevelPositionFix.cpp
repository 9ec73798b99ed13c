#include "game/camera/LevelPositionFix.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/level/items/CollectableObject.h"

namespace game {

void LevelPositionFix::Awake() {
    if (engine::Scene* scene = gameObject().scene()) Apply(*scene);
}

int LevelPositionFix::Apply(engine::Scene& scene) {
    int moved = 0;
    for (auto* root : scene.RootObjects())
        for (auto* obj : root->GetComponentsInChildren<CollectableObject>(true)) {
            engine::SceneObject& object = obj->gameObject();
            auto* renderer = object.GetComponentInChildren<engine::SpriteRenderer>(true);
            if (!renderer) continue;
            // A picture on the object itself already sits on its origin.
            if (&renderer->gameObject() == &object) {
                if (auto* box = object.GetComponent<engine::BoxCollider2D>()) box->offset = {};
                continue;
            }
            engine::Vec3 offset = renderer->transform().localPosition();
            object.transform().SetPosition(object.transform().position() + offset);
            if (auto* box = object.GetComponent<engine::BoxCollider2D>()) box->offset = {};
            renderer->transform().SetLocalPosition({});
            ++moved;
        }
    return moved;
}

}  // namespace game
