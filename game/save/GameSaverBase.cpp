#include "game/save/GameSaverBase.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "engine/core/Log.h"

namespace game {
namespace {

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// "<path>.<why>-<stamp>", with "-002", "-003"... after the copies already made in the same second
// (even ones deleted since), so that names sort in the order they were made.
std::filesystem::path NewAsideName(const std::filesystem::path& path, const std::string& why) {
    const std::string base = path.filename().string() + "." + why + "-" + UtcStamp();
    int last = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name == base) last = std::max(last, 1);
        if (name.size() == base.size() + 4 && name.rfind(base + "-", 0) == 0)
            last = std::max(last, std::atoi(name.c_str() + base.size() + 1));
    }
    if (last == 0) return path.parent_path() / base;
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "-%03d", last + 1);
    return path.parent_path() / (base + suffix);
}

void DeleteOldestCopies(const std::filesystem::path& path, const std::string& why, int keep) {
    const std::string prefix = path.filename().string() + "." + why + "-";
    std::vector<std::filesystem::path> copies;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) copies.push_back(entry.path());
    std::sort(copies.begin(), copies.end());
    for (std::size_t i = 0; i + static_cast<std::size_t>(keep) < copies.size(); ++i) {
        std::filesystem::remove_all(copies[i], ec);
        if (ec) engine::Log::Error("Cannot delete old save copy " + copies[i].string() + ": " + ec.message());
    }
}

}  // namespace

GameSaverBase::GameSaverBase(std::filesystem::path dataDir, GameSaverSettings settings, int encryptionKey)
    : _dataDir(std::move(dataDir)), _settings(std::move(settings)), _encryptionKey(encryptionKey) {}

bool GameSaverBase::MoveAsideIfDue(int maxDamagedCopies) {
    if (_keepAside == KeepAside::None) return true;
    const std::string why = _keepAside == KeepAside::Damaged ? "damaged" : "unreadable";
    const std::filesystem::path path = SavePath();
    const std::filesystem::path target = NewAsideName(path, why);
    if (::rename(path.c_str(), target.c_str()) != 0) {
        const int error = errno;
        if (error == ENOENT) {  // gone meanwhile: nothing left to keep
            _keepAside = KeepAside::None;
            return true;
        }
        if (!_moveFailureLogged)
            engine::Log::Error("Cannot move the save file " + path.string() + " aside to " + target.string() +
                               ": " + std::strerror(error) + "; nothing is written until it can be moved");
        _moveFailureLogged = true;
        return false;
    }
    // The move must reach the disc before a new save file takes the old name.
    int dirFd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        (void)::fsync(dirFd);
        ::close(dirFd);
    }
    engine::Log::Info("Save file " + path.string() + " (" + why + ") moved aside to " + target.string());
    if (_keepAside == KeepAside::Damaged) DeleteOldestCopies(path, why, maxDamagedCopies);
    _keepAside = KeepAside::None;
    _moveFailureLogged = false;
    return true;
}

std::string GameSaverBase::GetProfileFileName(const std::string& profileName) const {
    return _settings.ProfilePrefix() + profileName;
}

}  // namespace game
