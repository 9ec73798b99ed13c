#include "game/ui/windows/WindowsControllerLogic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowData.h"

#include "game/events/GameEvents.h"

namespace game {

WindowsControllerLogic::WindowsControllerLogic(engine::DiContainer& instantiator)
    : _instantiator(instantiator) {
    Root();
    // The interface's event system is one per engine; asking for it makes it when the scene has none.
    engine::EventSystem::Current();
}

WindowsControllerLogic::~WindowsControllerLogic() = default;

engine::Transform& WindowsControllerLogic::Root() {
    if (!_root) _root.Reset(engine::SceneObject::Create("Windows Container"));
    return _root->transform();
}

Window* WindowsControllerLogic::Existing(const WindowData* data) {
    auto it = _windowsDictionary.find(data);
    if (it == _windowsDictionary.end()) return nullptr;
    Window* window = it->second.Get();
    if (!window || window->IsDestroyRequested() || window->gameObject().IsDestroyRequested()) {
        // Destroyed with its scene: forget it (and its open mark) so it is built anew.
        _windowsDictionary.erase(it);
        std::erase_if(_openedWindows, [](const engine::Ref<Window>& w) { return !w; });
        return nullptr;
    }
    return window;
}

bool WindowsControllerLogic::IsInOpenedWindows(const Window* window) const {
    return std::any_of(_openedWindows.begin(), _openedWindows.end(),
                       [window](const engine::Ref<Window>& w) { return w.Get() == window; });
}

void WindowsControllerLogic::EraseOpened(const Window* window) {
    std::erase_if(_openedWindows, [window](const engine::Ref<Window>& w) { return !w || w.Get() == window; });
}

Window* WindowsControllerLogic::CreateWindow(const WindowData& data) {
    Window* windowTemplate = data.WindowTemplate();
    if (!windowTemplate) {
        engine::Log::Error("Can`t instaniate new window: WindowData-" + data.name() +
                           " has no Window prefab!");
        return nullptr;
    }
    engine::Transform& root = Root();
    engine::SceneObject* copy = _instantiator.Instantiate(windowTemplate->gameObject(), &root.gameObject());
    Window* window = copy ? copy->GetComponent<Window>() : nullptr;
    if (!window) return nullptr;
    window->SetData(&data);
    copy->name = data.name();
    _windowsDictionary[&data].Reset(window);
    return window;
}

Window* WindowsControllerLogic::OpenWindow(const WindowData* data) {
    if (!data) {
        engine::Log::Error("Can`t open window, WindowData is null!");
        return nullptr;
    }
    Window* window = Existing(data);
    if (!window) window = CreateWindow(*data);
    if (!window) return nullptr;
    if (!IsInOpenedWindows(window)) _openedWindows.emplace_back(window);
    engine::Ref<Window> alive(window);
    if (!window->Open()) return nullptr;
    GameEvents::Emit("window_opened", {{"window", data->name()}});

    auto it = _awaitersDictionary.find(data);
    if (it != _awaitersDictionary.end()) {
        // The window exists now, so no awaiter can be added meanwhile; one may still be removed.
        auto snapshot = it->second;
        for (auto& action : snapshot) {
            auto live = _awaitersDictionary.find(data);
            if (live == _awaitersDictionary.end()) break;
            bool stillWaiting =
                std::find(live->second.begin(), live->second.end(), action) != live->second.end();
            if (stillWaiting && action && *action) (*action)(alive.Get());
        }
        auto live = _awaitersDictionary.find(data);
        if (live != _awaitersDictionary.end()) live->second.clear();
    }
    return alive.Get();
}

void WindowsControllerLogic::CloseWindow(const WindowData* data) {
    if (!data) {
        engine::Log::Error("Can`t close window: WindowData is null!");
        return;
    }
    Window* window = Existing(data);
    if (!window) return;
    engine::Ref<Window> alive(window);
    bool wasOpen = window->IsOpened();
    window->Close(nullptr);
    EraseOpened(alive.Get());
    if (wasOpen) GameEvents::Emit("window_closed", {{"window", data->name()}});
}

void WindowsControllerLogic::CloseWindows(const std::vector<const WindowData*>* windowsToClose) {
    if (!windowsToClose) {
        engine::Log::Error("Can`t close windows: Windows to close list is null!");
        return;
    }
    // A copy: a closing window's listener may change the caller's list.
    auto list = *windowsToClose;
    for (const WindowData* data : list) CloseWindow(data);
}

Window* WindowsControllerLogic::GetWindowInstance(const WindowData* data) {
    if (!data) return nullptr;
    return Existing(data);
}

void WindowsControllerLogic::AddActionAfterWindowOpen(const WindowData* windowData,
                                                      WindowActionPtr actionToInvoke) {
    if (!windowData) {
        engine::Log::Error("Can`t add action on window open: WindowData is null!");
        return;
    }
    Window* window = Existing(windowData);
    if (!window) {
        auto& set = _awaitersDictionary[windowData];
        if (std::find(set.begin(), set.end(), actionToInvoke) == set.end())
            set.push_back(std::move(actionToInvoke));
        return;
    }
    // Created but closed: the action is neither stored nor invoked.
    if (actionToInvoke && *actionToInvoke && IsInOpenedWindows(window)) (*actionToInvoke)(window);
}

void WindowsControllerLogic::RemoveActionAfterWindowOpen(const WindowData* windowsData,
                                                         const WindowActionPtr& actionToRemove) {
    if (!windowsData) {
        engine::Log::Error("Can`t remove action on window open: WindowData is null!");
        return;
    }
    auto it = _awaitersDictionary.find(windowsData);
    if (it == _awaitersDictionary.end()) return;
    std::erase(it->second, actionToRemove);
}

}  // namespace game
