#include "game/save/SaveGame.h"

#include <string>
#include <unordered_set>

#include "engine/core/Log.h"

namespace game {
namespace {

// Keeps the first occurrence of every id; returns how many repeats were dropped.
int DropRepeats(std::vector<std::string>& ids) {
    std::unordered_set<std::string> seen;
    seen.reserve(ids.size());
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (seen.insert(ids[i]).second) {
            if (kept != i) ids[kept] = std::move(ids[i]);
            ++kept;
        }
    }
    int dropped = static_cast<int>(ids.size() - kept);
    ids.resize(kept);
    return dropped;
}

void LogRepair(const std::string& member, const std::string& what) {
    engine::Log::Error("Save member " + member + " " + what);
}

int ClampMember(const std::string& member, std::int32_t& value, std::int32_t low, std::int32_t high) {
    if (value >= low && value <= high) return 0;
    std::int32_t repaired = value < low ? low : high;
    LogRepair(member, "was " + std::to_string(value) + ", set to " + std::to_string(repaired));
    value = repaired;
    return 1;
}

int ClampMember(const std::string& member, float& value, float low, float high) {
    if (value >= low && value <= high) return 0;
    float repaired = value < low ? low : high;
    LogRepair(member, "was " + std::to_string(value) + ", set to " + std::to_string(repaired));
    value = repaired;
    return 1;
}

int DropRepeatsOf(const std::string& member, std::vector<std::string>& ids) {
    int dropped = DropRepeats(ids);
    if (dropped > 0)
        LogRepair(member, "held " + std::to_string(dropped) + " repeated id(s); repeats dropped");
    return dropped > 0 ? 1 : 0;
}

}  // namespace

SaveGame::SaveGame() : LevelData(1) {}

void SaveGame::SetSaveHook(const SaveHook::Action& hook) {
    CurrencySave.SetSaveAction(hook);
    DailyRewardData.SetSaveAction(hook);
    ChestRewardData.SetSaveAction(hook);
    BoostersSave.SetSaveAction(hook);
}

int SaveGame::RepairAfterLoad() {
    int repairs = 0;
    for (std::size_t i = 0; i < LevelData.size(); ++i) {
        std::string prefix = "LevelData[" + std::to_string(i) + "].";
        auto& level = LevelData[i];
        repairs += ClampMember(prefix + "LevelIndex", level.LevelIndex, 0, LevelSaveData::MAX_LEVEL_INDEX);
        repairs += ClampMember(prefix + "LastStageCompleted", level.LastStageCompleted, 0,
                               LevelSaveData::MAX_STAGES);
    }
    // No counter may show a negative amount; a negative Add is allowed at run time but not kept.
    for (const auto& [id, amount] : CurrencySave.CurrencyAmounts.Entries())
        if (amount < 0) {
            std::int32_t value = amount;
            repairs += ClampMember("CurrencySave.CurrencyAmounts[" + id + "]", value, 0, INT32_MAX);
            CurrencySave.CurrencyAmounts.Set(id, value);
        }
    for (const auto& [id, count] : BoostersSave.BoosterCounts.Entries())
        if (count < 0) {
            std::int32_t value = count;
            repairs += ClampMember("BoostersSave.BoosterCounts[" + id + "]", value, 0, INT32_MAX);
            BoostersSave.BoosterCounts.Set(id, value);
        }
    repairs += DropRepeatsOf("CollectableDatas", CollectableDatas);
    repairs += DropRepeatsOf("TutorialData.Completed", TutorialData.Completed);
    repairs += ClampMember("Settings.SoundVolume", Settings.SoundVolume, 0.0f, 1.0f);
    repairs += ClampMember("Settings.MusicVolume", Settings.MusicVolume, 0.0f, 1.0f);
    return repairs;
}

}  // namespace game
