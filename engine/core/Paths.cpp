#include "engine/core/Paths.h"

#include <cstdlib>

#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::filesystem::path& DataDirRef() {
    static std::filesystem::path dir = Paths::DefaultDataDir();
    return dir;
}
std::filesystem::path& ContentDirRef() {
    static std::filesystem::path dir = Paths::DefaultContentDir();
    return dir;
}
}  // namespace

namespace {
// Kept absolute: a path built from a relative one would be resolved against the content directory again.
std::filesystem::path Absolute(const std::filesystem::path& dir) {
    std::error_code ec;
    auto absolute = std::filesystem::absolute(dir, ec);
    return ec ? dir : absolute.lexically_normal();
}
}  // namespace

void Paths::SetDataDir(const std::filesystem::path& dir) { DataDirRef() = Absolute(dir); }
void Paths::SetContentDir(const std::filesystem::path& dir) { ContentDirRef() = Absolute(dir); }
const std::filesystem::path& Paths::DataDir() {
    return DataDirRef();
}
const std::filesystem::path& Paths::ContentDir() {
    return ContentDirRef();
}

std::filesystem::path Paths::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "hog";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "hog";
    return std::filesystem::current_path() / "hog-data";
}

std::filesystem::path Paths::DefaultContentDir() {
    if (const char* env = std::getenv("HOG_CONTENT_DIR"); env && *env) return env;
    return std::filesystem::path(HOG_SOURCE_DIR) / "content";
}

std::filesystem::path Resources::ConfigPath(const std::string& name) {
    return Paths::ContentDir() / "config" / (name + ".json");
}

std::optional<nlohmann::ordered_json> Resources::LoadConfig(const std::string& name) {
    const std::string file = "config/" + name + ".json";
    std::error_code ec;
    if (std::filesystem::symlink_status(Paths::ContentDir() / file, ec).type() ==
        std::filesystem::file_type::not_found)
        return std::nullopt;
    ContentProblems problems;
    auto json = ReadJsonFile(Paths::ContentDir(), file, problems);
    for (auto& p : problems) Log::Error(Paths::ContentDir().string() + "/" + p.ToString());
    if (!json) return std::nullopt;
    return nlohmann::ordered_json(*json);
}

}  // namespace engine
