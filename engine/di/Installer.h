#pragma once

namespace engine {

class DiContainer;

// A binding module: groups bindings, and may carry the configured values of what it binds.
class Installer {
  public:
    virtual ~Installer() = default;
    virtual void InstallBindings(DiContainer& container) = 0;
};

}  // namespace engine
