#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace game {

struct GameObjectExtension {
    // Sets the object active or inactive only if it still exists.
    static void SetActiveSafe(const engine::Ref<engine::SceneObject>& object, bool value) {
        if (engine::SceneObject* o = object.Get()) o->SetActive(value);
    }
};

}  // namespace game
