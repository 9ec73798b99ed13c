#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "game/currency/CurrencyData.h"

namespace game {

class CurrencySave;

// The live amount of one currency. Every change is written to the saved record at once (which saves
// the game), then announced. A negative Add lowers the amount; arithmetic saturates at the 32-bit
// limits instead of wrapping.
class Currency {
  public:
    // Reaches the saved record of amounts afresh on every change (the record may be replaced).
    using SaveRecord = std::function<CurrencySave&()>;

    Currency(CurrencyDataPtr data, SaveRecord save);
    Currency(const Currency&) = delete;
    Currency& operator=(const Currency&) = delete;

    const CurrencyData& Data() const { return *_data; }
    const CurrencyDataPtr& DataPtr() const { return _data; }
    const std::string& Id() const { return _data->Id(); }
    bool IsInfinite() const { return _data->IsInfinite(); }
    std::int32_t MaxCount() const { return _data->MaxCount(); }
    // Capped and at (or above) its cap.
    bool IsFullFilled() const { return !IsInfinite() && _value >= MaxCount(); }

    std::int32_t Value() const { return _value; }
    // Stores, writes the record (the game is saved), then OnValueChanged. Neither clamps nor checks.
    void SetValue(std::int32_t amount);

    // The amount held is at least `amount`.
    bool CanSpend(std::int32_t amount) const { return _value >= amount; }
    // False (nothing changes) when not enough is held; otherwise Value, then OnSpend(amount).
    bool TrySpend(std::int32_t amount);
    // A capped currency adds at most up to its cap and refuses (false, nothing fires) when full.
    // Otherwise Value, then OnAdd(the amount actually added).
    bool Add(std::int32_t amount);

    engine::Event<Currency> OnValueChanged;
    engine::Event<Currency, std::int32_t> OnAdd;
    engine::Event<Currency, std::int32_t> OnSpend;

  private:
    CurrencyDataPtr _data;
    SaveRecord _save;
    std::int32_t _value = 0;
};

}  // namespace game
