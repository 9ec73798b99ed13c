#include "game/level/flow/LevelCompletionHandler.h"

namespace game {

LevelCompletionHandler::LevelCompletionHandler() {
    // Raised without a test for listeners.
    for (auto* e : {&_onLevelFinished, &_onLevelSuccess, &_onLevelLose, &_onStageStarted, &_onStageCompleted})
        e->Add([] {});
}

void LevelCompletionHandler::CompleteLevel() {
    if (_isFinished) return;
    _isFinished = true;
    _isSuccessed = true;
    _onLevelFinished.Invoke();
    _onLevelSuccess.Invoke();
}

void LevelCompletionHandler::FailLevel() {
    if (_isFinished) return;
    _isFinished = true;
    _isSuccessed = false;
    _onLevelFinished.Invoke();
    _onLevelLose.Invoke();
}

void LevelCompletionHandler::CompleteStage() {
    _onStageCompleted.Invoke();
}

}  // namespace game
