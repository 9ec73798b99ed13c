#pragma once
#include <cstdint>

namespace game {

// Progress in one theme.
struct LevelSaveData {
    static constexpr bool kSaveRecord = true;
    // Progress stages are the quarters of a level.
    static constexpr std::int32_t MAX_STAGES = 4;
    // Levels completed in one theme are capped far beyond any real play (a level a minute for 19
    // years), so that the level number shown (+ 1) and sums over themes stay within 32 bits.
    static constexpr std::int32_t MAX_LEVEL_INDEX = 10'000'000;

    std::int32_t LevelIndex = 0;  // levels completed in this theme
    bool IsLevelFirstLaunch = true;
    bool IsThemeFirstLaunch = true;
    std::int32_t LastStageCompleted = 0;

    // LevelIndex + 1, saturating: a value set past MAX_LEVEL_INDEX in code still does not overflow.
    std::int32_t LevelNumberView() const { return LevelIndex < INT32_MAX ? LevelIndex + 1 : INT32_MAX; }

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor&& visit) {
        visit("LevelIndex", self.LevelIndex);
        visit("IsLevelFirstLaunch", self.IsLevelFirstLaunch);
        visit("IsThemeFirstLaunch", self.IsThemeFirstLaunch);
        visit("LastStageCompleted", self.LastStageCompleted);
    }
};

}  // namespace game
