#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "game/currency/Currency.h"
#include "game/currency/CurrencyData.h"

namespace game {

// Every currency of the game and the only way their amounts change: rewards add through it,
// purchases spend through it, views read it and listen to its currencies' events. The forms taking a
// CurrencyData check it is present, then use its Id.
class ICurrencySystem {
  public:
    using CurrencyMap = std::map<std::string, std::unique_ptr<Currency>>;

    virtual ~ICurrencySystem() = default;

    virtual const CurrencyMap& Currencies() const = 0;

    // None for an id that is not registered; absent data also logs an error.
    virtual Currency* GetCurrency(const std::string& currencyId) = 0;
    virtual Currency* GetCurrency(const CurrencyData* data) = 0;
    // The amount as a float; 0 (silently) for absent data or an id that is not registered.
    virtual float GetValue(const std::string& currencyId) = 0;
    virtual float GetValue(const CurrencyData* data) = 0;
    virtual bool CanSpend(const std::string& currencyId, std::int32_t amount) = 0;
    virtual bool CanSpend(const CurrencyData* data, std::int32_t amount) = 0;
    virtual bool TrySpend(const std::string& currencyId, std::int32_t amount) = 0;
    virtual bool TrySpend(const CurrencyData* data, std::int32_t amount) = 0;
    virtual bool Add(const std::string& currencyId, std::int32_t amount) = 0;
    virtual bool Add(const CurrencyData* data, std::int32_t amount) = 0;
};

}  // namespace game
