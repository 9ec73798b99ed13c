#pragma once
#include "engine/di/Installer.h"
#include "engine/scene/Object.h"
#include "game/progression/LevelsContainer.h"

namespace engine {
class SceneObject;
}

namespace game {

// Binds the one SceneLoader of the app; installed in the app-wide container so the theme chosen in
// the menu and the curtain survive scene changes.
class LevelLoaderInstaller : public engine::Installer {
  public:
    LevelLoaderInstaller(LevelsContainer container, const engine::SceneObject* loadingScreen)
        : _levelsContainer(std::move(container)), _loadingScreen(loadingScreen) {}
    void InstallBindings(engine::DiContainer& container) override;

  private:
    LevelsContainer _levelsContainer;
    const engine::SceneObject* _loadingScreen;
};

}  // namespace game
