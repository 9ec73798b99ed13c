#include "game/save/GameSaverBase.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace game {

const GameSaverSettings& GameSaverBase::GetSettings() {
    if (_settings) return *_settings;
    const std::string name = "GameSaverSettings";
    if (auto json = engine::Resources::LoadConfig(name)) {
        _settings = std::make_shared<const GameSaverSettings>(
            GameSaverSettings::FromJson(*json, engine::Resources::ConfigPath(name).string()));
    } else {
        // Shares the one default instance without owning it.
        _settings = std::shared_ptr<const GameSaverSettings>(std::shared_ptr<void>(),
                                                             &GameSaverSettings::DefaultSettings());
    }
    return *_settings;
}

void GameSaverBase::UseSettings(const GameSaverSettings& settings) {
    _settings = std::make_shared<const GameSaverSettings>(settings);
}

void GameSaverBase::ResetSettings() {
    _settings.reset();
}

std::string GameSaverBase::GetProfileFileName(const std::string& profileName) {
    return GetSettings().ProfilePrefix() + profileName;
}

}  // namespace game
