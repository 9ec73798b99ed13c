#include "game/level/flow/LevelInstaller.h"

#include "engine/di/DiContainer.h"
#include "game/level/activation/GameMapCollectables.h"
#include "game/level/activation/ItemActivation.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/level/items/CollectableObjectsList.h"
#include "game/level/panel/CollectableMoveHandler.h"
#include "game/level/wrongtap/WrongTapLogic.h"

namespace game {

// The order of the bindings is the order the level's services are made and (reversed) disposed.
void LevelInstaller::InstallBindings(engine::DiContainer& container) {
    container.Bind<WrongTapLogic>().AsSingle();

    container.Bind<CollectableObjectsList>().AsSingle().NonLazy().FromFactory([](engine::DiContainer& c) {
        return std::make_shared<CollectableObjectsList>(c.Resolve<ILevelCompletionHandler>());
    });

    container.BindInterfacesAndSelfTo<CollectableMoveHandler, ICollectTargetProvider>().AsSingle();
    container.Bind<GameMapCollectables>().AsSingle();
    container.BindInterfacesAndSelfTo<ItemActivation, engine::IDisposable>().AsSingle();
    // HOOK(settings): container.Bind<GameSettings::Settings>().AsSingle().NonLazy();
    // HOOK(level reward): container.Bind<EndLevelReward>().AsSingle();
}

}  // namespace game
