#include "game/ui/windows/WindowInstaller.h"

#include "engine/scene/SceneObject.h"

namespace game {

void Window::BindInstance(engine::DiContainer& container) { BindWindow(container, *this); }

void WindowInstaller::InjectFrom(engine::DiContainer& container) {
    if (injecting_) return;
    Window* window = gameObject().GetComponent<Window>();
    if (!window) return;
    injecting_ = true;
    container_ = std::make_shared<engine::DiContainer>(&container, "window " + gameObject().name);
    window->BindInstance(*container_);
    // The root's own components were injected by the parent; the window's descendants again from here.
    for (auto& child : gameObject().children()) container_->InjectHierarchy(*child);
    injecting_ = false;
}

}  // namespace game
