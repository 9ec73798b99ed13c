#pragma once
#include "engine/core/Event.h"
#include "engine/di/Optional.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/progression/SceneLoader.h"

namespace game {

// The level's finish state: playing, then won or lost once. One per load of the level scene.
class LevelCompletionHandler : public ILevelCompletionHandler {
  public:
    LevelCompletionHandler();

    // The scene loader is kept for the level's services; nothing here uses it.
    void Construct(engine::Optional<SceneLoader> loader) { _loader = loader.get(); }

    engine::Event<>& OnLevelFinished() override { return _onLevelFinished; }
    engine::Event<>& OnLevelSuccess() override { return _onLevelSuccess; }
    engine::Event<>& OnLevelLose() override { return _onLevelLose; }
    engine::Event<>& OnStageStarted() override { return _onStageStarted; }
    engine::Event<>& OnStageCompleted() override { return _onStageCompleted; }

    bool IsFinished() const override { return _isFinished; }
    bool IsSuccessed() const override { return _isSuccessed; }

    void CompleteLevel() override;
    void CompleteStage() override;
    void FailLevel() override;

  private:
    engine::Event<> _onLevelFinished, _onLevelSuccess, _onLevelLose, _onStageStarted, _onStageCompleted;
    SceneLoader* _loader = nullptr;
    bool _isFinished = false;
    bool _isSuccessed = false;
};

}  // namespace game
