#include "game/ui/windows/CloseCurrentWindowButton.h"

#include "engine/scene/SceneObject.h"

namespace game {

void CloseCurrentWindowButton::Awake() {
    if (!_window) _window.Reset(gameObject().GetComponentInParent<Window>());
}

void CloseCurrentWindowButton::OnButtonClick() {
    Window* window = _window.Get();
    if (_manager && window) _manager->CloseWindow(window->Data());
}

}  // namespace game
