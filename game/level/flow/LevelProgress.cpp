#include "game/level/flow/LevelProgress.h"

#include "engine/core/Log.h"
#include "game/progression/SceneLoader.h"
#include "game/save/GameSaver.h"

namespace game {

int LevelProgress::CurrentTheme(const SceneLoader* loader) {
    return loader ? loader->CurrentTheme : 0;
}

LevelSaveData& LevelProgress::ThemeData(GameSaver& saver, int theme) {
    if (theme < 0) {
        engine::Log::Error("Negative theme index " + std::to_string(theme) + ", theme 0 is used");
        theme = 0;
    }
    auto& levels = saver.Save().LevelData;
    if (static_cast<int>(levels.size()) <= theme) levels.resize(static_cast<std::size_t>(theme) + 1);
    return levels[static_cast<std::size_t>(theme)];
}

}  // namespace game
