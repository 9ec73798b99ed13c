#pragma once
#include "engine/Engine.h"

namespace game {

class GameSaver;

// The save store's part in the frame loop: finished background writes are taken in every frame (a
// failure is logged when it happens, not at the next pick), and the writes still pending are waited
// for before a scene unloads, so a scene change never starts with progress that is only in memory.
// Added to the engine by GameApp; whoever adds it removes it.
class SaveFlusher : public engine::EngineSystem {
  public:
    explicit SaveFlusher(GameSaver& saver) : _saver(saver) {}
    void OnTimers() override;
    void OnSceneUnloading(engine::Scene& scene) override;

  private:
    GameSaver& _saver;
};

}  // namespace game
