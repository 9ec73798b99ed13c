#pragma once
#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"
#include "game/ui/windows/IWindowsController.h"

namespace engine {
class DiContainer;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

// Creates each window on its first opening (an injected copy of its template under the
// "Windows Container" object), keeps it for reuse and opens and closes it on request. It never
// destroys a window; windows share the container object's lifetime. A window or container that was
// destroyed with its scene counts as never created, so the next opening builds it anew.
class WindowsControllerLogic : public IWindowsController {
  public:
    explicit WindowsControllerLogic(engine::DiContainer& instantiator);
    ~WindowsControllerLogic() override;
    WindowsControllerLogic(const WindowsControllerLogic&) = delete;
    WindowsControllerLogic& operator=(const WindowsControllerLogic&) = delete;

    using IWindowsController::CloseWindows;
    using IWindowsController::GetWindowInstance;
    using IWindowsController::OpenWindow;
    Window* OpenWindow(const WindowData* data) override;
    void CloseWindow(const WindowData* data) override;
    void CloseWindows(const std::vector<const WindowData*>* windowsToClose) override;
    Window* GetWindowInstance(const WindowData* data) override;
    void AddActionAfterWindowOpen(const WindowData* windowData, WindowActionPtr actionToInvoke) override;
    void RemoveActionAfterWindowOpen(const WindowData* windowsData,
                                     const WindowActionPtr& actionToRemove) override;

    // The parent of every created window (made again if it was destroyed).
    engine::Transform& Root();
    bool IsInOpenedWindows(const Window* window) const;

  private:
    Window* CreateWindow(const WindowData& data);
    Window* Existing(const WindowData* data);
    void EraseOpened(const Window* window);

    engine::DiContainer& _instantiator;
    std::unordered_map<const WindowData*, engine::Ref<Window>> _windowsDictionary;
    // Insertion-ordered sets of awaiters.
    std::unordered_map<const WindowData*, std::vector<WindowActionPtr>> _awaitersDictionary;
    std::vector<engine::Ref<Window>> _openedWindows;
    engine::Ref<engine::SceneObject> _root;
};

}  // namespace game
