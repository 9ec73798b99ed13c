#pragma once
#include "engine/core/Event.h"
#include "engine/di/Optional.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/progression/SceneLoader.h"

namespace game {

// The level's finish state: playing, then won or lost once. One per load of the level scene.
class LevelCompletionHandler : public ILevelCompletionHandler {
  public:
    // The scene loader is kept for the level's services; nothing here uses it.
    void Construct(engine::Optional<SceneLoader> loader) { _loader = loader.get(); }

    bool IsFinished() const override { return _isFinished; }
    bool IsSuccessed() const override { return _isSuccessed; }

    void CompleteLevel() override;
    void CompleteStage() override;
    void FailLevel() override;

  private:
    SceneLoader* _loader = nullptr;
    bool _isFinished = false;
    bool _isSuccessed = false;
};

}  // namespace game
