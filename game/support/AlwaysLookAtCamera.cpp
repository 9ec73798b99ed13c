#include "game/support/AlwaysLookAtCamera.h"

#include "engine/scene/SceneObject.h"

namespace game {

void AlwaysLookAtCamera::Start() {
    if (!camera) {
        gameObject().SetActive(false);
        return;
    }
    _cameraObject.Reset(&camera->gameObject());
}

void AlwaysLookAtCamera::LateUpdate() {
    if (engine::SceneObject* cam = _cameraObject.Get()) transform().SetRotation(cam->transform().rotation());
}

}  // namespace game
