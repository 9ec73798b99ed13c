#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/save/SaveableData.h"

namespace game {

// Saved state of the daily reward calendar. Dates are stored as text (MM/dd/yyyy HH:mm:ss, empty for none).
class DailyRewardSave : public SaveableData {
  public:
    static constexpr bool kSaveRecord = true;

    DailyRewardSave() = default;
    explicit DailyRewardSave(SaveAction saveAction) : SaveableData(std::move(saveAction)) {}

    std::string FirstLaunchDate;
    std::string NextRewardDate;
    std::vector<std::int32_t> ClaimedRewards;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor&& visit) {
        SaveableData::Fields(self, visit);
        visit("FirstLaunchDate", self.FirstLaunchDate);
        visit("NextRewardDate", self.NextRewardDate);
        visit("ClaimedRewards", self.ClaimedRewards);
    }
};

}  // namespace game
