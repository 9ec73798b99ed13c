#include "game/progression/LevelLoaderInstaller.h"

#include "engine/di/DiContainer.h"
#include "game/progression/SceneLoader.h"

namespace game {

void LevelLoaderInstaller::InstallBindings(engine::DiContainer& container) {
    // Disposable: the container cancels a load in progress when the app ends.
    container.Bind<SceneLoader>().AsSingle().WithArguments(_levelsContainer, _loadingScreen);
}

}  // namespace game
