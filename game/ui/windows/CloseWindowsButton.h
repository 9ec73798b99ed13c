#pragma once
#include <memory>
#include <vector>

#include "engine/di/Injectable.h"
#include "game/ui/windows/AbstractButton.h"
#include "game/ui/windows/IWindowsController.h"
#include "game/ui/windows/WindowData.h"

namespace game {

// Closes several windows, in order, on click.
class CloseWindowsButton : public AbstractButton, public engine::Injectable<CloseWindowsButton> {
  public:
    HOG_CLONEABLE(CloseWindowsButton)
    void Construct(IWindowsController& manager) { _manager = &manager; }

    std::vector<std::shared_ptr<const WindowData>> _windows;
    void OnButtonClick() override {
        if (!_manager) return;
        std::vector<const WindowData*> list;
        for (auto& w : _windows) list.push_back(w.get());
        _manager->CloseWindows(list);
    }

  private:
    IWindowsController* _manager = nullptr;
};

}  // namespace game
