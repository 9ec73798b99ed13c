#pragma once
#include <cstdint>

#include "game/save/GameSaverGeneric.h"
#include "game/save/PlayerProfile.h"
#include "game/save/SaveGame.h"

namespace game {

// The game's save store: GameSaver::Save() is the one persistent record; change it in place, then
// GameSaver::SaveChanged(). See docs/save.md.
class GameSaver : public GameSaverGeneric<SaveGame, PlayerProfile> {
  public:
    // Start-up entry point: resolves the settings and loads the save (creating and writing a fresh
    // one when nothing is readable). Call after engine::Paths::SetDataDir. Later calls just return Save().
    static SaveGame& Initialize();

    // LevelIndex + 1 of the theme, growing LevelData as needed (growing does not write the file).
    static std::int32_t GetLevelView(int themeIndex);
    // LevelIndex of the theme, growing LevelData as needed.
    static std::int32_t GetLevel(int themeIndex);
    // One level of the theme finished: stage 0, LevelIndex + 1, level first launch again, collected
    // ids emptied, then SaveChanged().
    static void CompleteLevel(int index);

    // Forgets the record, profiles and settings and sets the key to 0; the data directory is the
    // caller's (engine::Paths::SetDataDir). For tests.
    static void ResetForTests();

  private:
    static LevelSaveData* EnsureLevel(int themeIndex, const char* caller);
};

}  // namespace game
