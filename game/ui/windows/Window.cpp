#include "game/ui/windows/Window.h"

#include <utility>

#include "engine/scene/SceneObject.h"
#include "game/ui/windows/IWindowAnimation.h"

namespace game {

// A copy is a fresh, closed window: the controller sets its data, the injector its controller.
Window::Window(const Window& other) : engine::Component(other) {}

bool Window::IsActive() const {
    return gameObject().activeSelf();
}

void Window::Awake() {
    FindAnimation();
}

void Window::FindAnimation() {
    animLookedUp_ = true;
    for (auto& c : gameObject().components()) {
        if (c->IsDestroyRequested()) continue;
        if (dynamic_cast<IWindowAnimation*>(c.get())) {
            _anim.Reset(c.get());
            return;
        }
    }
    _anim.Reset();
}

IWindowAnimation* Window::Animation() const {
    return dynamic_cast<IWindowAnimation*>(_anim.Get());
}

bool Window::Open() {
    if (isOpened_) return false;
    // Activating runs the creation handler of a window made from an inactive template.
    gameObject().SetActive(true);
    if (!animLookedUp_) FindAnimation();
    isOpened_ = true;
    if (auto* anim = Animation()) anim->Open();
    OpenInner();
    onOpen.Raise();
    return true;
}

void Window::Close(std::function<void()> action) {
    if (!isOpened_) return;
    isOpened_ = false;
    _actionOnClose = std::move(action);
    unsigned serial = ++closeSerial_;
    if (auto* anim = Animation()) {
        // The animation may call back late: after the window was destroyed, or opened and closed again.
        engine::Ref<Window> self(this);
        anim->Close([self, serial] {
            Window* w = self.Get();
            if (!w || w->closeSerial_ != serial || w->isOpened_) return;
            w->CloseInner();
        });
    } else {
        CloseInner();
    }
    onClose.Raise();
}

void Window::CloseInner() {
    gameObject().SetActive(false);
    // Taken out first: the action may close or open this window again and set a new one.
    auto action = std::move(_actionOnClose);
    _actionOnClose = nullptr;
    if (action) action();
}

}  // namespace game
