#include "game/currency/Currency.h"

#include <algorithm>
#include <limits>

#include "game/save/CurrencySave.h"

namespace game {
namespace {
std::int32_t Saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

Currency::Currency(CurrencyDataPtr data, SaveRecord save) : _data(std::move(data)), _save(std::move(save)) {
    // Writes the entry back (a new currency gets its 0) and saves once.
    SetValue(_save().GetValue(Id()));
}

void Currency::SetValue(std::int32_t amount) {
    _value = amount;
    _save().UpdateCount(Id(), amount);
    OnValueChanged.Raise();
}

bool Currency::TrySpend(std::int32_t amount) {
    if (_value < amount) return false;
    SetValue(Saturate(std::int64_t{_value} - amount));
    OnSpend.Raise(amount);
    return true;
}

bool Currency::Add(std::int32_t amount) {
    std::int64_t held = _value;
    if (!IsInfinite()) {
        std::int64_t room = std::int64_t{MaxCount()} - held;
        if (room <= 0) return false;
        if (held + amount > MaxCount()) amount = static_cast<std::int32_t>(room);
    }
    std::int32_t next = Saturate(held + amount);
    // What OnAdd reports is what really arrived, also when the 32-bit limit cut it.
    amount = static_cast<std::int32_t>(std::int64_t{next} - held);
    SetValue(next);
    OnAdd.Raise(amount);
    return true;
}

}  // namespace game
