#pragma once
#include "engine/di/Installer.h"
#include "game/currency/Currency.h"
#include "game/currency/CurrencyData.h"

namespace game {

// The currencies with a part to play: the soft currency the counters show and the rewards pay, and
// the tickets rewarded-video buttons may spend instead of a video (none when not configured).
struct GameCurrencies {
    CurrencyDataPtr Coins;
    CurrencyDataPtr Tickets;
};

// Binds, in the app-wide container: the configured currencies (CurrencyDataList), their roles
// (GameCurrencies) and the one currency system (ICurrencySystem), made on first request. Without a
// `save` the amounts live in the GameSaver bound in the container.
class CurrencyInstaller : public engine::Installer {
  public:
    CurrencyInstaller(CurrencyDataList currencies, GameCurrencies roles, Currency::SaveRecord save = {});
    void InstallBindings(engine::DiContainer& container) override;

    const CurrencyDataList& Currencies() const { return _currencies; }

  private:
    CurrencyDataList _currencies;
    GameCurrencies _roles;
    Currency::SaveRecord _save;
};

}  // namespace game
