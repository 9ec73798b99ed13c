#pragma once
#include "engine/di/Installer.h"

namespace game {

// Binds the level's completion handler (under its interfaces, single, made when the context is built).
class LevelProgressionInstaller : public engine::Installer {
  public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace game
