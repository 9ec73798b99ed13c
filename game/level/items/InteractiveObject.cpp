#include "game/level/items/InteractiveObject.h"

#include "engine/scene/SceneObject.h"
#include "game/camera/InputHandler.h"

namespace game {

void InteractiveObject::Construct(engine::Optional<InputHandler> input) {
    _input.Reset(input.get());
}

engine::SpriteRenderer* InteractiveObject::Renderer() {
    if (!_renderer) _renderer.Reset(gameObject().GetComponentInChildren<engine::SpriteRenderer>(true));
    return _renderer.Get();
}

void InteractiveObject::OnPress(const engine::PressEventData&) {
    if (InputHandler* input = _input.Get()) {
        input->SavePosition();
        if (input->IsPointerOverUI()) return;
    }
    OnTouched.Raise(this);
}

void InteractiveObject::OnCloned(const engine::CloneMap& map) {
    _renderer.Remap(map);
    _input.Remap(map);
}

}  // namespace game
