#include "game/level/flow/LevelCompletionHandler.h"

namespace game {

void LevelCompletionHandler::CompleteLevel() {
    if (_isFinished) return;
    _isFinished = true;
    _isSuccessed = true;
    Raise(OnLevelFinished);
    Raise(OnLevelSuccess);
}

void LevelCompletionHandler::FailLevel() {
    if (_isFinished) return;
    _isFinished = true;
    _isSuccessed = false;
    Raise(OnLevelFinished);
    Raise(OnLevelLose);
}

void LevelCompletionHandler::CompleteStage() {
    Raise(OnStageCompleted);
}

}  // namespace game
