#include "game/boosters/BoostInstallers.h"

#include "engine/di/DiContainer.h"
#include "game/boosters/BoostersHandler.h"
#include "game/save/GameSaver.h"

namespace game {

void BoostCounterInstaller::InstallBindings(engine::DiContainer& container) {
    auto list = std::make_shared<BoostDataList>(_boostConfigs);
    container.Bind<BoostDataList>().FromInstance(list);
    container.Bind<BoostersHandler>().AsSingle().FromFactory(
        [list](engine::DiContainer& c) -> std::shared_ptr<BoostersHandler> {
            // The counts live in the app's save store.
            auto* saver = c.Resolve<GameSaver>();
            if (!saver) return nullptr;
            return std::make_shared<BoostersHandler>(
                *list, [saver]() -> BoosterSaveData& { return saver->Save().BoostersSave; });
        });
}

MagnetSettings BoostInstaller::Magnet() const {
    return {_minMagnetItemsCount, _maxMagnetItemsCount, _duration, _afterCollectingDelay, _trail};
}

void BoostInstaller::InstallBindings(engine::DiContainer& container) {
    container.Bind<MagnetSettings>().FromInstance(std::make_shared<MagnetSettings>(Magnet()));
    container.Bind<HighlighterSettings>().FromInstance(std::make_shared<HighlighterSettings>(Highlighter()));
    container.Bind<CompassSettings>().FromInstance(std::make_shared<CompassSettings>(Compass()));
}

}  // namespace game
