#include "game/save/GameSaver.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

std::unique_ptr<GameSaver> GameSaver::ForThisBuild(const std::filesystem::path& dataDir,
                                                   std::unique_ptr<ISaveWriter> writer) {
    GameSaverSettings settings = GameSaverSettings::Load();
    const int key = settings.SelectEncryptionKey(IS_DEVELOPMENT_BUILD);
    return std::make_unique<GameSaver>(dataDir, std::move(settings), key, std::move(writer));
}

SaveGame& GameSaver::Initialize() {
    if (HasLoadedSave()) return Save();
    SaveGame& save = Save();
    const bool enciphered = GetEncryptionKeyWithCurrentSettings() != 0;
    engine::Log::Info("Saved game: " + SavePath().string() + (enciphered ? " (enciphered)" : " (plain)"));
    return save;
}

LevelSaveData* GameSaver::EnsureLevel(int themeIndex, const char* caller) {
    if (themeIndex < 0) {
        engine::Log::Error(std::string(caller) + ": theme index " + std::to_string(themeIndex) +
                           " is negative");
        return nullptr;
    }
    auto& levels = Save().LevelData;
    const auto index = static_cast<std::size_t>(themeIndex);
    if (index >= levels.size()) {
        // Grows to themeIndex + old length + 10; new slots are fresh, existing ones keep their place.
        levels.resize(index + levels.size() + 10);
    }
    return &levels[index];
}

std::int32_t GameSaver::GetLevelView(int themeIndex) {
    auto* level = EnsureLevel(themeIndex, "GetLevelView");
    return level ? level->LevelNumberView() : 1;
}

std::int32_t GameSaver::GetLevel(int themeIndex) {
    auto* level = EnsureLevel(themeIndex, "GetLevel");
    return level ? level->LevelIndex : 0;
}

void GameSaver::CompleteLevel(int index) {
    auto* level = EnsureLevel(index, "CompleteLevel");
    if (!level) return;
    level->LastStageCompleted = 0;
    if (level->LevelIndex < LevelSaveData::MAX_LEVEL_INDEX) ++level->LevelIndex;
    level->IsLevelFirstLaunch = true;
    Save().CollectableDatas.clear();
    SaveChanged();
}

}  // namespace game
