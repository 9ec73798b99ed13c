/*
 * Puts the currency list, the roles and a factory for the currency system into the container.
 * Installing builds no currency: the factory does so on the first request, using the given save
 * accessor or, when that is empty, one that goes through the container's GameSaver.
 */
#include "game/currency/CurrencyInstaller.h"

#include "engine/di/DiContainer.h"
#include "game/currency/CurrencySystemLogic.h"
#include "game/save/GameSaver.h"

namespace game {

CurrencyInstaller::CurrencyInstaller(CurrencyDataList currencies, GameCurrencies roles,
                                     Currency::SaveRecord save)
    : _currencies(std::move(currencies)), _roles(std::move(roles)), _save(std::move(save)) {}

void CurrencyInstaller::InstallBindings(engine::DiContainer& container) {
    auto list = std::make_shared<CurrencyDataList>(_currencies);
    container.Bind<CurrencyDataList>().FromInstance(list);
    container.Bind<GameCurrencies>().FromInstance(std::make_shared<GameCurrencies>(_roles));
    container.BindInterfacesTo<CurrencySystemLogic, ICurrencySystem>().AsSingle().FromFactory(
        [list, save = _save](engine::DiContainer& c) -> std::shared_ptr<CurrencySystemLogic> {
            Currency::SaveRecord record = save;
            if (!record) {
                // The amounts live in the app's save store.
                auto* saver = c.Resolve<GameSaver>();
                if (!saver) return nullptr;
                // Save() is called anew on each access, so a replaced save is followed; the saver
                // must outlive the currencies.
                record = [saver]() -> CurrencySave& { return saver->Save().CurrencySave; };
            }
            return std::make_shared<CurrencySystemLogic>(*list, record);
        });
}

}  // namespace game
