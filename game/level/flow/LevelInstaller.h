#pragma once
#include "engine/di/Installer.h"

namespace game {

// The level scene's binding module. The level's services are made anew with each level scene and
// disposed with it. Needs an ILevelCompletionHandler bound first (LevelProgressionInstaller).
class LevelInstaller : public engine::Installer {
  public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace game
