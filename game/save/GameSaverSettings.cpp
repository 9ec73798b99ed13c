#include "game/save/GameSaverSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace game {

std::filesystem::path GameSaverSettings::SavesFullDirectory(const std::filesystem::path& dataDir) const {
    return dataDir / _savesRelativeDirectory;
}

std::filesystem::path GameSaverSettings::SavePath(const std::filesystem::path& dataDir) const {
    auto path = SavesFullDirectory(dataDir) / _saveName;
    path += ".json";
    return path;
}

const GameSaverSettings& GameSaverSettings::DefaultSettings() {
    static const GameSaverSettings defaults;
    return defaults;
}

GameSaverSettings GameSaverSettings::Load() {
    const std::string name = "GameSaverSettings";
    if (auto json = engine::Resources::LoadConfig(name))
        return FromJson(*json, engine::Resources::ConfigPath(name).string());
    return DefaultSettings();
}

bool GameSaverSettings::StaysInsideTheDataFolder(const std::string& value, bool isFolder) {
    if (value.find('\0') != std::string::npos) return false;
    if (!isFolder) {
        // Part of one file name: no folders at all, and not a name that means a folder.
        return value.find('/') == std::string::npos && value != "." && value != "..";
    }
    const std::filesystem::path path(value);
    if (path.has_root_name() || path.has_root_directory()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

int GameSaverSettings::SelectEncryptionKey(bool developmentBuild) const {
    bool on = developmentBuild ? _encryptInDevBuilds : _encryptInRelease;
    return on ? _encryptionKey : 0;
}

GameSaverSettings GameSaverSettings::FromJson(const nlohmann::ordered_json& json, const std::string& source) {
    GameSaverSettings settings;
    if (!json.is_object()) {
        engine::Log::Error(source + ": settings must be a JSON object; defaults used");
        return settings;
    }
    auto wrong = [&](const char* member, const char* expected) {
        engine::Log::Error(source + ": " + member + " must be " + expected + "; default kept");
    };
    auto readString = [&](const char* member, std::string& out) {
        auto it = json.find(member);
        if (it == json.end()) return;
        if (it->is_string()) {
            out = it->get<std::string>();
        } else if (!it->is_null()) {
            wrong(member, "a string");
        }
    };
    auto readBool = [&](const char* member, bool& out) {
        auto it = json.find(member);
        if (it == json.end()) return;
        if (it->is_boolean()) {
            out = it->get<bool>();
        } else {
            wrong(member, "true or false");
        }
    };
    // The names below become paths under the data folder: none may lead out of it.
    auto readName = [&](const char* member, std::string& out, bool isFolder, bool mayBeEmpty) {
        std::string value = out;
        readString(member, value);
        if (value == out) return;
        if ((value.empty() && !mayBeEmpty) || !StaysInsideTheDataFolder(value, isFolder)) {
            engine::Log::Error(source + ": " + member + " \"" + value +
                               "\" would put the save files outside the data folder; default \"" + out +
                               "\" kept");
            return;
        }
        out = value;
    };
    readName("_saveName", settings._saveName, false, false);
    readName("_profilePrefix", settings._profilePrefix, false, true);
    readString("_defaultProfileName", settings._defaultProfileName);
    readName("_savesRelativeDirectory", settings._savesRelativeDirectory, true, true);
    readString("_saveOverride", settings._saveOverride);
    if (auto it = json.find("_profileOverrides"); it != json.end() && !it->is_null()) {
        if (!it->is_array()) {
            wrong("_profileOverrides", "an array");
        } else {
            for (const auto& entry : *it) {
                if (!entry.is_object() || !entry.value("Name", nlohmann::ordered_json()).is_string() ||
                    !entry.value("Profile", nlohmann::ordered_json()).is_string()) {
                    wrong("_profileOverrides entry", "an object with the strings Name and Profile");
                    continue;
                }
                settings._profileOverrides.push_back(
                    {entry["Name"].get<std::string>(), entry["Profile"].get<std::string>()});
            }
        }
    }
    readBool("_encryptInDevBuilds", settings._encryptInDevBuilds);
    readBool("_encryptInRelease", settings._encryptInRelease);
    if (auto it = json.find("_encryptionKey"); it != json.end()) {
        if (it->is_number_integer() && it->get<std::int64_t>() >= INT32_MIN &&
            it->get<std::int64_t>() <= INT32_MAX &&
            !(it->is_number_unsigned() && it->get<std::uint64_t>() > INT32_MAX)) {
            settings._encryptionKey = static_cast<std::int32_t>(it->get<std::int64_t>());
        } else {
            wrong("_encryptionKey", "a 32-bit integer");
        }
    }
    return settings;
}

}  // namespace game
