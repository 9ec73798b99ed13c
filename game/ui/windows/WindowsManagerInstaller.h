#pragma once
#include "engine/di/Installer.h"

namespace game {

// Binds the windows controller under its interfaces as one instance, made when the container is built.
class WindowsManagerInstaller : public engine::Installer {
  public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace game
