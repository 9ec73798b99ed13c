#pragma once
#include "game/currency/Currency.h"
#include "game/currency/ICurrencySystem.h"

namespace game {

// The one shared currency system (bound by CurrencyInstaller for the whole run). Made from the
// configured list: one Currency per entry, in list order, each starting from its saved amount.
class CurrencySystemLogic : public ICurrencySystem {
  public:
    CurrencySystemLogic(const CurrencyDataList& currencies, Currency::SaveRecord save);

    const CurrencyMap& Currencies() const override { return _currencies; }
    Currency* GetCurrency(const std::string& currencyId) override;
    Currency* GetCurrency(const CurrencyData* data) override;
    float GetValue(const std::string& currencyId) override;
    float GetValue(const CurrencyData* data) override;
    bool CanSpend(const std::string& currencyId, std::int32_t amount) override;
    bool CanSpend(const CurrencyData* data, std::int32_t amount) override;
    bool TrySpend(const std::string& currencyId, std::int32_t amount) override;
    bool TrySpend(const CurrencyData* data, std::int32_t amount) override;
    bool Add(const std::string& currencyId, std::int32_t amount) override;
    bool Add(const CurrencyData* data, std::int32_t amount) override;

  private:
    // Spending in a currency that is not registered is refused with an error (callers are meant to
    // pass registered ids only).
    Currency* Registered(const std::string& currencyId, const char* what);

    CurrencyMap _currencies;
};

}  // namespace game
