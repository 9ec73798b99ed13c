#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/ui/windows/WindowData.h"

namespace game {

class Window;

// A callback waiting for a window to open. Held by shared pointer so it can be removed again:
// actions are compared by identity. An empty pointer or an empty function is never invoked.
using WindowAction = std::function<void(Window*)>;
using WindowActionPtr = std::shared_ptr<WindowAction>;

// The one service that creates, opens and closes pop-up windows. Windows are identified by their
// WindowData asset (by address), never by instance. Nothing here throws: misuse is logged.
class IWindowsController {
  public:
    virtual ~IWindowsController() = default;

    // The window when this call really opened it; none when the asset is missing, has no template,
    // or the window was already open.
    virtual Window* OpenWindow(const WindowData* data) = 0;
    // The same as a T (a Window subclass); none when none or of another class.
    template <typename T>
    T* OpenWindow(const WindowData* data) {
        return dynamic_cast<T*>(OpenWindow(data));
    }

    // Safe on windows never created or already closed.
    virtual void CloseWindow(const WindowData* data) = 0;
    // Closes each in order; a missing (null) sequence is logged.
    virtual void CloseWindows(const std::vector<const WindowData*>* windowsToClose) = 0;
    void CloseWindows(const std::vector<const WindowData*>& windowsToClose) { CloseWindows(&windowsToClose); }

    // The created window or none; never creates.
    virtual Window* GetWindowInstance(const WindowData* data) = 0;
    template <typename T>
    T* GetWindowInstance(const WindowData* data) {
        return dynamic_cast<T*>(GetWindowInstance(data));
    }

    // Before the window exists: runs once at its first successful open. After: runs at once when the
    // window is open through the controller, else is dropped.
    virtual void AddActionAfterWindowOpen(const WindowData* windowData, WindowActionPtr actionToInvoke) = 0;
    virtual void RemoveActionAfterWindowOpen(const WindowData* windowsData,
                                             const WindowActionPtr& actionToRemove) = 0;
};

}  // namespace game
