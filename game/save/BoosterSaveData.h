#pragma once
#include <string>

#include "game/save/SaveableData.h"
#include "game/save/StringIntMap.h"
#include "game/support/DateTimeExtension.h"

namespace game {

// Saved booster counts by booster id, and when a booster was last granted for a rewarded video.
class BoosterSaveData : public SaveableData {
  public:
    static constexpr bool kSaveRecord = true;

    BoosterSaveData() = default;
    explicit BoosterSaveData(SaveAction saveAction) : SaveableData(std::move(saveAction)) {}

    StringIntMap BoosterCounts;
    std::string LastRvDate;

    // When a booster was last granted for a rewarded video; writing it saves.
    void SaveLastRvDate(DateTime date) {
        LastRvDate = DateTimeExtension::ToDateString(date);
        Save();
    }
    // The empty date (none yet) reads as the earliest date.
    DateTime GetLastRvDate() const { return DateTimeExtension::ToDateTime(LastRvDate); }

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor&& visit) {
        SaveableData::Fields(self, visit);
        visit("BoosterCounts", self.BoosterCounts);
        visit("LastRvDate", self.LastRvDate);
    }
};

}  // namespace game
