#pragma once
#include "engine/di/Installer.h"

namespace game {

// Binds ObjectPool as the single IObjectPool of its container.
class ObjectPoolInstaller : public engine::Installer {
  public:
    void InstallBindings(engine::DiContainer& container) override;
};

}  // namespace game
