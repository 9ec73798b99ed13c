#pragma once
#include <functional>

namespace game {

// The opening and closing animation of a window, implemented by a component on the window's root.
// Close must invoke the action once, when the closing animation is over.
class IWindowAnimation {
  public:
    virtual ~IWindowAnimation() = default;
    virtual void Open() = 0;
    virtual void Close(std::function<void()> action) = 0;
};

}  // namespace game
