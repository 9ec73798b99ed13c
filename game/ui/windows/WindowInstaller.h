#pragma once
#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "game/ui/windows/Window.h"

namespace game {

// Registers a window instance for injection: under Window when it is exactly a Window, otherwise
// under its own class and Window. A Window subclass that wants its own class bound overrides
// Window::BindInstance with `BindWindow(container, *this);`.
template <typename T>
void BindWindow(engine::DiContainer& container, T& window) {
    if constexpr (!std::is_same_v<T, Window>) container.Bind<T>().FromInstance(window);
    container.Bind<Window>().FromInstance(static_cast<Window&>(window));
}

// The binding module on a window template's root (next to its Window): when the copy is injected it
// makes a container of its own, child of the injecting one, with the window bound, and injects the
// window's descendants from it, so they can ask for the window they sit in.
class WindowInstaller : public engine::Component, public virtual engine::IInjectable {
  public:
    HOG_CLONEABLE(WindowInstaller)
    WindowInstaller() = default;
    WindowInstaller(const WindowInstaller& other) : engine::Component(other) {}

    void InjectFrom(engine::DiContainer& container) override;
    // The window's own container (none before injection).
    engine::DiContainer* Container() const { return container_.get(); }

  private:
    std::shared_ptr<engine::DiContainer> container_;
    bool injecting_ = false;
};

}  // namespace game
