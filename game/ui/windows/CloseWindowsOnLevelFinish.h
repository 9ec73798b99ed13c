#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/ui/windows/IWindowsController.h"
#include "game/ui/windows/WindowData.h"

namespace game {

// Closes the listed windows, in order, when the level ends (either way).
class CloseWindowsOnLevelFinish : public engine::Component,
                                  public engine::Injectable<CloseWindowsOnLevelFinish> {
  public:
    HOG_CLONEABLE(CloseWindowsOnLevelFinish)
    CloseWindowsOnLevelFinish() = default;
    CloseWindowsOnLevelFinish(const CloseWindowsOnLevelFinish& other)
        : engine::Component(other), _windowsToClose(other._windowsToClose) {}

    void Construct(IWindowsController& windowsController, ILevelCompletionHandler& completionHandler) {
        _windowsController = &windowsController;
        _completionHandler = &completionHandler;
    }

    std::vector<std::shared_ptr<const WindowData>> _windowsToClose;

  protected:
    void Start() override;
    void OnDestroy() override { finished_.Reset(); }

  private:
    void OnFinished();

    IWindowsController* _windowsController = nullptr;
    ILevelCompletionHandler* _completionHandler = nullptr;
    engine::Subscription finished_;
};

}  // namespace game
