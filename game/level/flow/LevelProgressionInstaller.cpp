#include "game/level/flow/LevelProgressionInstaller.h"

#include "engine/di/DiContainer.h"
#include "game/level/flow/LevelCompletionHandler.h"

namespace game {

void LevelProgressionInstaller::InstallBindings(engine::DiContainer& container) {
    container.BindInterfacesTo<LevelCompletionHandler, ILevelCompletionHandler>().AsSingle().NonLazy();
}

}  // namespace game
