#include "game/currency/CurrencyInstaller.h"

#include "engine/di/DiContainer.h"
#include "game/currency/CurrencySystemLogic.h"
#include "game/save/GameSaver.h"

namespace game {

CurrencyInstaller::CurrencyInstaller(CurrencyDataList currencies, GameCurrencies roles, Currency::SaveRecord save)
    : _currencies(std::move(currencies)), _roles(std::move(roles)), _save(std::move(save)) {
    if (!_save) _save = []() -> CurrencySave& { return GameSaver::Save().CurrencySave; };
}

void CurrencyInstaller::InstallBindings(engine::DiContainer& container) {
    auto list = std::make_shared<CurrencyDataList>(_currencies);
    container.Bind<CurrencyDataList>().FromInstance(list);
    container.Bind<GameCurrencies>().FromInstance(std::make_shared<GameCurrencies>(_roles));
    container.BindInterfacesTo<CurrencySystemLogic, ICurrencySystem>().AsSingle().FromFactory(
        [list, save = _save](engine::DiContainer&) {
            return std::make_shared<CurrencySystemLogic>(*list, save);
        });
}

}  // namespace game
