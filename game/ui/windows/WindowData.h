#pragma once
#include <memory>
#include <string>

#include "engine/scene/Object.h"

namespace game {

class Window;

// Configuration asset that identifies one window everywhere: the controller creates at most one
// window per asset, named after the asset. Assets are plain shared objects that outlive the scenes
// using them; components keep them as std::shared_ptr<const WindowData> and pass raw pointers to
// the controller, which compares them by address.
class WindowData {
  public:
    explicit WindowData(std::string name = "Window");
    WindowData(std::string name, Window* windowTemplate);

    // The asset's name; it becomes the name of the created window object.
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // The template whose copy becomes the window (its root carries the Window); none when missing
    // or destroyed.
    Window* WindowTemplate() const;
    void SetWindowTemplate(Window* windowTemplate);

  private:
    std::string name_;
    engine::Ref<Window> _windowTemplate;
};

}  // namespace game
