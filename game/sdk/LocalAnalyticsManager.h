#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "game/sdk/AnalyticsManager.h"

namespace game {

// Records every custom event as one JSON line {"name":…,"value":…} appended to analytics.jsonl in the
// data directory, and logs it. Progression reports are logged only. The file is the player's disc
// space: it is rotated at MAX_FILE_BYTES, one old file kept.
class LocalAnalyticsManager : public AnalyticsManager {
  public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";
    // Past this size the file becomes FILE_NAME + ".1" (replacing the one before) and a new one starts.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 1u << 20;

    ILevel& GetLevel(int levelNumber) override;
    void CustomEvent(const std::string& eventName, float eventValue) override;

    // The file in the current data directory.
    static std::filesystem::path FilePath();

  private:
    // Moves a file that `appending` more bytes would take past MAX_FILE_BYTES to FILE_NAME + ".1".
    static void RotateBefore(std::uintmax_t appending);

    std::map<int, std::unique_ptr<ILevel>> _levels;
};

}  // namespace game
