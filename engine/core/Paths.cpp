#include "engine/core/Paths.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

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
    auto path = ConfigPath(name);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream buffer;
    buffer << in.rdbuf();
    auto json = nlohmann::ordered_json::parse(buffer.str(), nullptr, false);
    if (json.is_discarded()) {
        Log::Error(path.string() + ": not valid JSON");
        return std::nullopt;
    }
    return json;
}

}  // namespace engine
