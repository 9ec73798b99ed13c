#pragma once
#include "engine/di/Injectable.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/ui/windows/AbstractButton.h"

namespace game {

// Finishes the level at once (a development shortcut); hidden on its first frame.
class CompleteLevelButton : public AbstractButton, public engine::Injectable<CompleteLevelButton> {
  public:
    HOG_CLONEABLE(CompleteLevelButton)

    void Construct(ILevelCompletionHandler& completionHandler) { _completionHandler = &completionHandler; }
    void OnButtonClick() override;

  protected:
    void Start() override;

  private:
    ILevelCompletionHandler* _completionHandler = nullptr;
};

}  // namespace game
