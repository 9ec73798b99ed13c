#include "game/sdk/LocalAnalyticsManager.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include "game/events/GameEvents.h"

namespace game {

namespace {
const char* TAG = "SDK (local): ";
class LocalLevel : public ILevel {
  public:
    explicit LocalLevel(int number) : number_(number) {}
    void ProgressionStart() override {
        engine::Log::Info(std::string(TAG) + "level " + std::to_string(number_) + " started");
    }
    void ProgressionComplete() override {
        engine::Log::Info(std::string(TAG) + "level " + std::to_string(number_) + " completed");
    }
    void ProgressionFailed() override {
        engine::Log::Info(std::string(TAG) + "level " + std::to_string(number_) + " failed");
    }

  private:
    int number_;
};
}  // namespace

std::filesystem::path LocalAnalyticsManager::FilePath() {
    return engine::Paths::DataDir() / FILE_NAME;
}

void LocalAnalyticsManager::RotateBefore(std::uintmax_t appending) {
    const auto file = FilePath();
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size == 0 || size + appending <= MAX_FILE_BYTES) return;
    auto old = file;
    old += ".1";
    std::filesystem::rename(file, old, ec);  // replaces the old file
    if (ec) engine::Log::Error("Can`t rotate analytics file " + file.string() + ": " + ec.message());
}

ILevel& LocalAnalyticsManager::GetLevel(int levelNumber) {
    auto& level = _levels[levelNumber];
    if (!level) level = std::make_unique<LocalLevel>(levelNumber);
    return *level;
}

void LocalAnalyticsManager::CustomEvent(const std::string& eventName, float eventValue) {
    nlohmann::ordered_json line;
    line["name"] = eventName;
    line["value"] = eventValue;
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    engine::Log::Info(std::string(TAG) + "analytics " + text);
    GameEvents::Emit("analytics", {{"name", eventName}, {"value", eventValue}});
    std::error_code ec;
    std::filesystem::create_directories(engine::Paths::DataDir(), ec);
    RotateBefore(text.size() + 1);
    std::ofstream out(FilePath(), std::ios::app);
    if (!out || !(out << text << '\n'))
        engine::Log::Error("Can`t write analytics event to " + FilePath().string());
}

}  // namespace game
