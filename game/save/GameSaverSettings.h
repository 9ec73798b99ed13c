#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/save/SaveDataAsset.h"

namespace game {

// Names the save files and switches the cipher. A configuration asset: content/config/GameSaverSettings.json
// with the members below (all optional; absent members keep the construction defaults).
class GameSaverSettings {
  public:
    struct ProfileOverride {
        std::string Name;
        std::string Profile;  // name of a SaveDataAsset configuration asset
    };

    std::string _saveName = "SData";
    std::string _profilePrefix = "Profile_";
    std::string _defaultProfileName = "Default";
    std::string _savesRelativeDirectory = "Prog";
    std::string _saveOverride;  // development builds: name of a SaveDataAsset used instead of the save file
    std::vector<ProfileOverride>
        _profileOverrides;  // development builds: assets used instead of profile files
    bool _encryptInDevBuilds = false;
    bool _encryptInRelease = true;
    std::int32_t _encryptionKey = -742;

    const std::string& SaveName() const { return _saveName; }
    void SetSaveName(std::string value) { _saveName = std::move(value); }
    const std::string& ProfilePrefix() const { return _profilePrefix; }
    const std::string& DefaultProfileName() const { return _defaultProfileName; }
    const std::string& SavesRelativeDirectory() const { return _savesRelativeDirectory; }
    void SetSavesRelativeDirectory(std::string value) { _savesRelativeDirectory = std::move(value); }
    const std::string& SaveOverride() const { return _saveOverride; }
    const std::vector<ProfileOverride>& ProfileOverrides() const { return _profileOverrides; }
    bool EncryptInDevBuilds() const { return _encryptInDevBuilds; }
    bool EncryptInRelease() const { return _encryptInRelease; }
    std::int32_t EncryptionKey() const { return _encryptionKey; }

    // The data directory joined with SavesRelativeDirectory.
    std::filesystem::path SavesFullDirectory(const std::filesystem::path& dataDir) const;
    // SavesFullDirectory / SaveName, then ".json".
    std::filesystem::path SavePath(const std::filesystem::path& dataDir) const;

    // One instance with the construction defaults, created on first request and reused.
    static const GameSaverSettings& DefaultSettings();
    // The configuration asset "GameSaverSettings" from the content's config folder, or the construction
    // defaults when there is none.
    static GameSaverSettings Load();
    // Settings from a configuration asset's JSON; members of the wrong type are logged and keep their
    // defaults.
    static GameSaverSettings FromJson(const nlohmann::ordered_json& json, const std::string& source);

    // Whether a configured name keeps the save files under the data folder: a folder is relative and
    // never climbs out ("..", an absolute path); a file name or prefix names no folder at all.
    static bool StaysInsideTheDataFolder(const std::string& value, bool isFolder);

    // The key for the kind of build: EncryptionKey when the cipher is switched on for it, else 0.
    int SelectEncryptionKey(bool developmentBuild) const;

    // The save override asset, loaded once; none when the settings name none or it is missing.
    template <save_json::Record T>
    std::shared_ptr<SaveDataAsset<T>> GetSaveOverride() const {
        if (_saveOverride.empty()) return nullptr;
        return GetAsset<T>(_saveOverride);
    }

    // The first entry of ProfileOverrides named `name` (exact comparison) whose asset loads.
    template <save_json::Record T>
    bool TryGetProfileOverride(const std::string& name, std::shared_ptr<SaveDataAsset<T>>& profile) const {
        for (const auto& entry : _profileOverrides) {
            if (entry.Name != name || entry.Profile.empty()) continue;
            if (auto asset = GetAsset<T>(entry.Profile)) {
                profile = std::move(asset);
                return true;
            }
        }
        profile = nullptr;
        return false;
    }

  private:
    template <save_json::Record T>
    std::shared_ptr<SaveDataAsset<T>> GetAsset(const std::string& name) const {
        auto it = assets_.find(name);
        if (it == assets_.end()) it = assets_.emplace(name, SaveDataAsset<T>::Load(name)).first;
        return std::dynamic_pointer_cast<SaveDataAsset<T>>(it->second);
    }

    // Assets loaded so far by name (a missing one is remembered as none, so it is reported once).
    mutable std::map<std::string, std::shared_ptr<SaveDataAssetBase>> assets_;
};

}  // namespace game
