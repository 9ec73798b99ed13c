#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "game/boosters/BoostData.h"

namespace game {

class BoosterSaveData;

// The booster counts. It keeps none itself: every access reads the saved record. A booster of the
// configured list that the record does not know starts at its DefaultValue (written with the next
// save). Counts never go below 0 and have no upper bound (short of the 32-bit limit).
class BoostersHandler {
  public:
    // Reaches the saved booster record afresh on every access.
    using SaveRecord = std::function<BoosterSaveData&()>;

    BoostersHandler(const BoostDataList& boosts, SaveRecord save);

    // 0 for absent data or an id the record does not hold.
    std::int32_t GetBoostCount(const BoostData* data) const;
    std::int32_t GetBoostCount(const std::string& id) const;
    // Changes a count by a signed amount, saves, then OnCountChanged(id). An id the record does not
    // hold (a booster not configured) is ignored: no change, no save, no event.
    void AddBoostCount(const BoostData* data, std::int32_t amount);
    void AddBoostCount(const std::string& boosterId, std::int32_t amount);

    engine::Event<BoostersHandler, const std::string&> OnCountChanged;

  private:
    SaveRecord _save;
};

}  // namespace game
