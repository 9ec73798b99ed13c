#include "game/save/SaveFlusher.h"

#include "game/save/GameSaver.h"

namespace game {

void SaveFlusher::OnTimers() {
    _saver.Poll();
}

void SaveFlusher::OnSceneUnloading(engine::Scene&) {
    _saver.Flush();
}

}  // namespace game
