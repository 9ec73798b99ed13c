/*
 * Reads and changes booster counts inside the saved record, which _save fetches anew for each
 * access. The overloads that take data pass its id to the string ones. A change is stored and
 * saved before listeners are told, so they read the new count.
 */
#include "game/boosters/BoostersHandler.h"

#include <algorithm>
#include <limits>

#include "game/save/BoosterSaveData.h"

namespace game {

BoostersHandler::BoostersHandler(const BoostDataList& boosts, SaveRecord save) : _save(std::move(save)) {
    auto& counts = _save().BoosterCounts;
    for (const auto& data : boosts)
        if (data && !counts.Contains(data->Id())) counts.Set(data->Id(), data->DefaultValue);
}

std::int32_t BoostersHandler::GetBoostCount(const BoostData* data) const {
    return data ? GetBoostCount(data->Id()) : 0;
}

std::int32_t BoostersHandler::GetBoostCount(const std::string& id) const {
    const std::int32_t* count = _save().BoosterCounts.Find(id);
    return count ? *count : 0;
}

void BoostersHandler::AddBoostCount(const BoostData* data, std::int32_t amount) {
    if (data) AddBoostCount(data->Id(), amount);
}

void BoostersHandler::AddBoostCount(const std::string& boosterId, std::int32_t amount) {
    BoosterSaveData& record = _save();
    std::int32_t* count = record.BoosterCounts.Find(boosterId);
    if (!count) return;
    // The sum is taken in 64 bits so it cannot overflow before the clamp: a count of 3 changed by
    // -5 gives -2 and is stored as 0.
    std::int64_t next = std::int64_t{*count} + amount;
    *count = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(next, 0, std::numeric_limits<std::int32_t>::max()));
    // The id is copied first: a listener may change the record.
    std::string id = boosterId;
    record.Save();
    OnCountChanged.Raise(id);
}

}  // namespace game
