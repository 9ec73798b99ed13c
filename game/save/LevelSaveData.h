#pragma once
#include <cstdint>

namespace game {

// Progress in one theme.
struct LevelSaveData {
    static constexpr bool kSaveRecord = true;
    // Progress stages are the quarters of a level.
    static constexpr std::int32_t MAX_STAGES = 4;

    std::int32_t LevelIndex = 0;  // levels completed in this theme
    bool IsLevelFirstLaunch = true;
    bool IsThemeFirstLaunch = true;
    std::int32_t LastStageCompleted = 0;

    std::int32_t LevelNumberView() const { return LevelIndex + 1; }

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor&& visit) {
        visit("LevelIndex", self.LevelIndex);
        visit("IsLevelFirstLaunch", self.IsLevelFirstLaunch);
        visit("IsThemeFirstLaunch", self.IsThemeFirstLaunch);
        visit("LastStageCompleted", self.LastStageCompleted);
    }
};

}  // namespace game
