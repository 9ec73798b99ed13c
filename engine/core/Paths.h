#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// Where the game reads content from and writes logs and saves to. Set once by the app at start-up.
class Paths {
  public:
    static void SetDataDir(const std::filesystem::path& dir);
    static void SetContentDir(const std::filesystem::path& dir);
    // Per-user data directory ($XDG_DATA_HOME/hog or ~/.local/share/hog) unless set.
    static const std::filesystem::path& DataDir();
    // The shipped content/ folder unless set.
    static const std::filesystem::path& ContentDir();
    static std::filesystem::path DefaultDataDir();
    static std::filesystem::path DefaultContentDir();
};

// Configuration assets are JSON files under <content>/config/<name>.json, loaded by name.
class Resources {
  public:
    // The parsed file, or nothing when it does not exist. A file the reading layer refuses (not a
    // regular file, too large, not valid JSON, a repeated member) is logged naming the file and also
    // answers nothing.
    static std::optional<nlohmann::ordered_json> LoadConfig(const std::string& name);
    static std::filesystem::path ConfigPath(const std::string& name);
};

}  // namespace engine
