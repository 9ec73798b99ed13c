#include "game/ui/windows/CloseWindowsOnLevelFinish.h"

namespace game {

void CloseWindowsOnLevelFinish::Start() {
    if (!_completionHandler) return;
    engine::Ref<engine::Component> self(this);
    finished_ = _completionHandler->OnLevelFinished.Subscribe([this, self] {
        if (self) OnFinished();
    });
}

void CloseWindowsOnLevelFinish::OnFinished() {
    finished_.Reset();
    if (!_windowsController) return;
    auto list = _windowsToClose;
    for (auto& data : list) _windowsController->CloseWindow(data.get());
}

}  // namespace game
