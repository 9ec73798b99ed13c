#pragma once
#include <memory>

#include "engine/di/Injectable.h"
#include "game/ui/windows/AbstractButton.h"
#include "game/ui/windows/IWindowsController.h"
#include "game/ui/windows/WindowData.h"

namespace game {

// Closes a window on click.
class CloseWindowButton : public AbstractButton, public engine::Injectable<CloseWindowButton> {
  public:
    HOG_CLONEABLE(CloseWindowButton)
    void Construct(IWindowsController& manager) { _manager = &manager; }

    std::shared_ptr<const WindowData> _window;
    void OnButtonClick() override {
        if (_manager) _manager->CloseWindow(_window.get());
    }

  private:
    IWindowsController* _manager = nullptr;
};

}  // namespace game
