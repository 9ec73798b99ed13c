#include "game/save/GameSaverBase.h"

namespace game {

GameSaverBase::GameSaverBase(std::filesystem::path dataDir, GameSaverSettings settings, int encryptionKey)
    : _dataDir(std::move(dataDir)), _settings(std::move(settings)), _encryptionKey(encryptionKey) {}

std::string GameSaverBase::GetProfileFileName(const std::string& profileName) const {
    return _settings.ProfilePrefix() + profileName;
}

}  // namespace game
