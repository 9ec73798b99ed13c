#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "game/sdk/AnalyticsManager.h"

namespace game {

// Records every custom event as one JSON line {"name":…,"value":…} appended to analytics.jsonl in the
// data directory, and logs it. Progression reports are logged only.
class LocalAnalyticsManager : public AnalyticsManager {
  public:
    static constexpr const char* FILE_NAME = "analytics.jsonl";

    ILevel& GetLevel(int levelNumber) override;
    void CustomEvent(const std::string& eventName, float eventValue) override;

    // The file in the current data directory.
    static std::filesystem::path FilePath();

  private:
    std::map<int, std::unique_ptr<ILevel>> _levels;
};

}  // namespace game
