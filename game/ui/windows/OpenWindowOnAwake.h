#pragma once
#include <memory>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "game/ui/windows/IWindowsController.h"
#include "game/ui/windows/WindowData.h"

namespace game {

// Opens a window when created.
class OpenWindowOnAwake : public engine::Component, public engine::Injectable<OpenWindowOnAwake> {
  public:
    HOG_CLONEABLE(OpenWindowOnAwake)
    OpenWindowOnAwake() = default;
    OpenWindowOnAwake(const OpenWindowOnAwake& other) : engine::Component(other), _window(other._window) {}

    void Construct(IWindowsController& manager) { _manager = &manager; }

    std::shared_ptr<const WindowData> _window;

  protected:
    void Awake() override {
        if (_manager) _manager->OpenWindow(_window.get());
    }

  private:
    IWindowsController* _manager = nullptr;
};

}  // namespace game
