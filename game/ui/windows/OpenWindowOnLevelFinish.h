#pragma once
#include <memory>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/ui/windows/IWindowsController.h"
#include "game/ui/windows/WindowData.h"

namespace game {

// Opens the win screen or the lose screen when the level ends, after _delay seconds of real time.
// At most one of the two opens per level.
class OpenWindowOnLevelFinish : public engine::Component, public engine::Injectable<OpenWindowOnLevelFinish> {
  public:
    HOG_CLONEABLE(OpenWindowOnLevelFinish)
    OpenWindowOnLevelFinish() = default;
    OpenWindowOnLevelFinish(const OpenWindowOnLevelFinish& other)
        : engine::Component(other),
          _delay(other._delay),
          _winScreen(other._winScreen),
          _loseScreen(other._loseScreen) {}

    void Construct(ILevelCompletionHandler& completionHandler, IWindowsController& windowsManager) {
        _completionHandler = &completionHandler;
        _windowsManager = &windowsManager;
    }

    float _delay = 1;  // minimum 0
    std::shared_ptr<const WindowData> _winScreen;
    std::shared_ptr<const WindowData> _loseScreen;

  protected:
    void Start() override;
    void OnDestroy() override { Unsubscribe(); }

  private:
    void OnWin() { OpenAfterDelay(_winScreen); }
    void OnLose() { OpenAfterDelay(_loseScreen); }
    void OpenAfterDelay(const std::shared_ptr<const WindowData>& screen);
    void Unsubscribe();
    engine::Task<> OpenLater(std::shared_ptr<const WindowData> screen, engine::CancellationToken token);

    ILevelCompletionHandler* _completionHandler = nullptr;
    IWindowsController* _windowsManager = nullptr;
    engine::Subscription win_;
    engine::Subscription lose_;
};

}  // namespace game
