#include "game/level/flow/CompleteLevelButton.h"

#include "engine/scene/SceneObject.h"

namespace game {

void CompleteLevelButton::Start() {
    gameObject().SetActive(false);
}

void CompleteLevelButton::OnButtonClick() {
    if (_completionHandler) _completionHandler->CompleteLevel();
}

}  // namespace game
