#include "game/ui/windows/WindowsManagerInstaller.h"

#include <memory>

#include "engine/di/DiContainer.h"
#include "game/ui/windows/WindowsControllerLogic.h"

namespace game {

void WindowsManagerInstaller::InstallBindings(engine::DiContainer& container) {
    // The container that builds the controller is the instantiator of its windows.
    container.BindInterfacesTo<WindowsControllerLogic, IWindowsController>()
        .FromFactory([](engine::DiContainer& c) { return std::make_shared<WindowsControllerLogic>(c); })
        .AsSingle()
        .NonLazy();
}

}  // namespace game
