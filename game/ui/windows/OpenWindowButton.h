#pragma once
#include <memory>

#include "engine/di/Injectable.h"
#include "game/ui/windows/AbstractButton.h"
#include "game/ui/windows/IWindowsController.h"
#include "game/ui/windows/WindowData.h"

namespace game {

// Opens a window on click; makes its button interactable when enabled.
class OpenWindowButton : public AbstractButton, public engine::Injectable<OpenWindowButton> {
  public:
    HOG_CLONEABLE(OpenWindowButton)
    void Construct(IWindowsController& manager) { _manager = &manager; }

    std::shared_ptr<const WindowData> _window;
    void OnButtonClick() override {
        if (_manager) _manager->OpenWindow(_window.get());
    }

  protected:
    void OnEnable() override {
        AbstractButton::OnEnable();
        if (auto* button = Button.Get()) button->interactable = true;
    }

  private:
    IWindowsController* _manager = nullptr;
};

}  // namespace game
