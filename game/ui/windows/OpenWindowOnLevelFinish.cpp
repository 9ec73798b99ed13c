#include "game/ui/windows/OpenWindowOnLevelFinish.h"

#include <algorithm>

#include "engine/async/LifetimeTokens.h"
#include "engine/async/Wait.h"

namespace game {

void OpenWindowOnLevelFinish::Start() {
    if (!_completionHandler) return;
    engine::Ref<engine::Component> self(this);
    win_ = _completionHandler->OnLevelSuccess.Subscribe([this, self] {
        if (self) OnWin();
    });
    lose_ = _completionHandler->OnLevelLose.Subscribe([this, self] {
        if (self) OnLose();
    });
}

void OpenWindowOnLevelFinish::Unsubscribe() {
    win_.Reset();
    lose_.Reset();
}

void OpenWindowOnLevelFinish::OpenAfterDelay(const std::shared_ptr<const WindowData>& screen) {
    // Without a screen for this outcome the component keeps listening.
    if (!screen) return;
    Unsubscribe();
    OpenLater(screen, engine::GetCancellationTokenOnDestroy(*this)).Forget();
}

engine::Task<> OpenWindowOnLevelFinish::OpenLater(std::shared_ptr<const WindowData> screen,
                                                  engine::CancellationToken token) {
    co_await engine::Wait::Seconds(std::max(0.0f, _delay), /*unscaled*/ true, token);
    if (_windowsManager) _windowsManager->OpenWindow(screen.get());
}

}  // namespace game
