#pragma once
#include <cstdint>

#include "game/save/SaveableData.h"

namespace game {

// Saved progress of the chest: objects counted towards the next opening.
class ChestRewardSave : public SaveableData {
  public:
    static constexpr bool kSaveRecord = true;

    ChestRewardSave() = default;
    explicit ChestRewardSave(SaveAction saveAction) : SaveableData(std::move(saveAction)) {}

    std::int32_t ItemsCount = 0;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor&& visit) {
        SaveableData::Fields(self, visit);
        visit("ItemsCount", self.ItemsCount);
    }
};

}  // namespace game
