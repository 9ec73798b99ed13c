#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/ui/windows/IWindowsController.h"

namespace engine {
class DiContainer;
}

namespace game {

class IWindowAnimation;
class WindowData;
class WindowsControllerLogic;

// Base of every pop-up window. Closed: not opened, object inactive. Open: opened, object active.
// Closing: not opened, object still active until the close animation calls back.
// A subclass with services of its own declares its own Construct and overrides InjectFrom to
// run both: `Window::InjectFrom(c); c.Inject(*this);`.
class Window : public engine::Component, public engine::Injectable<Window> {
  public:
    HOG_CLONEABLE(Window)
    Window() = default;
    Window(const Window& other);

    // Raised at the end of a successful Open.
    engine::Event<Window> onOpen;
    // Raised during Close, right after the close animation was started (before it ends).
    engine::Event<Window> onClose;

    // The asset this window was created from (set by the controller).
    const WindowData* Data() const { return data_; }
    bool IsOpened() const { return isOpened_; }
    // Whether the window's scene object is active itself.
    virtual bool IsActive() const;

    // Injection.
    void Construct(engine::Optional<IWindowsController> windowsController) {
        _windowsController = windowsController.get();
    }

    // Registers this window for injection into its own components (WindowInstaller calls it).
    virtual void BindInstance(engine::DiContainer& container);

    // False when already open. Subclasses call the base first and act only when it returned true.
    virtual bool Open();
    // Does nothing (the action is not invoked) when not open. Subclasses undo their subscriptions,
    // then call the base.
    virtual void Close(std::function<void()> action);
    void Close() { Close(nullptr); }

  protected:
    // Creation: finds the animation component on the window's object.
    void Awake() override;
    virtual void OpenInner() {}
    // Deactivates the window's object and invokes the close action, if any.
    virtual void CloseInner();

    IWindowsController* _windowsController = nullptr;
    IWindowAnimation* Animation() const;

  private:
    friend class WindowsControllerLogic;
    void SetData(const WindowData* data) { data_ = data; }
    void FindAnimation();

    const WindowData* data_ = nullptr;
    bool isOpened_ = false;
    // The animation component, held weakly: it may be destroyed before the window.
    engine::Ref<engine::Component> _anim;
    bool animLookedUp_ = false;
    std::function<void()> _actionOnClose;
    // Counts closes so a close animation finishing late cannot act for a newer close.
    unsigned closeSerial_ = 0;
};

}  // namespace game
