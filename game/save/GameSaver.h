#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "game/save/GameSaverGeneric.h"
#include "game/save/PlayerProfile.h"
#include "game/save/SaveGame.h"

namespace game {

// The game's save store: Save() is the one persistent record; change it in place, then
// SaveChanged(). The app owns one and binds it in the app-wide container; components and services
// take it in their Construct (`void Construct(GameSaver& saver, ...)`). See docs/save.md.
class GameSaver : public GameSaverGeneric<SaveGame, PlayerProfile> {
  public:
    using GameSaverGeneric::GameSaverGeneric;

    // The store the app runs with: the settings asset (or the defaults) and the key for this kind of
    // build, over the given data directory, writing through `writer` (none: at once). Nothing is read
    // until Initialize() or Save().
    static std::unique_ptr<GameSaver> ForThisBuild(const std::filesystem::path& dataDir,
                                                   std::unique_ptr<ISaveWriter> writer = nullptr);

    // Start-up entry point: loads the save (creating and writing a fresh one when nothing is
    // readable) and logs where it lives. Later calls just return Save().
    SaveGame& Initialize();

    // LevelIndex + 1 of the theme, growing LevelData as needed (growing does not write the file).
    std::int32_t GetLevelView(int themeIndex);
    // LevelIndex of the theme, growing LevelData as needed.
    std::int32_t GetLevel(int themeIndex);
    // One level of the theme finished: stage 0, LevelIndex + 1, level first launch again, collected
    // ids emptied, then SaveChanged().
    void CompleteLevel(int index);

  private:
    LevelSaveData* EnsureLevel(int themeIndex, const char* caller);
};

}  // namespace game
