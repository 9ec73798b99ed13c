#pragma once
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/scene/Object.h"
#include "game/ui/windows/AbstractButton.h"
#include "game/ui/windows/IWindowsController.h"
#include "game/ui/windows/Window.h"

namespace game {

// Closes the window it sits in on click. The window is injected by its WindowInstaller; without one,
// the nearest window up the hierarchy serves.
class CloseCurrentWindowButton : public AbstractButton, public engine::Injectable<CloseCurrentWindowButton> {
  public:
    HOG_CLONEABLE(CloseCurrentWindowButton)
    void Construct(engine::Optional<Window> window, IWindowsController& manager) {
        if (window) _window.Reset(window.get());
        _manager = &manager;
    }

    void OnButtonClick() override;

  protected:
    void Awake() override;
    void OnCloned(const engine::CloneMap& map) override {
        AbstractButton::OnCloned(map);
        _window.Remap(map);
    }

  private:
    engine::Ref<Window> _window;
    IWindowsController* _manager = nullptr;
};

}  // namespace game
