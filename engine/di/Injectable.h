#pragma once
#include "engine/di/DiContainer.h"

namespace engine {

// Derive a component from Injectable<Self> and give it one `Construct(...)` method: its parameters
// are resolved from the container (T& or T*: required, Optional<T>: may be absent) and it is called
// before Awake, for components added to a scene that has a context and for instantiated copies.
//
//   class LevelEnd : public Component, public Injectable<LevelEnd> {
//   public:
//       void Construct(Mask& anomaly, InputHandler& input, IWindowsController& windows);
//   };
//
// A subclass with more services overrides InjectFrom, calling the base's and then its own
// `container.Inject(*this)` through a differently named method as it sees fit.
template <typename Derived>
class Injectable : public virtual IInjectable {
  public:
    void InjectFrom(DiContainer& container) override { container.Inject(static_cast<Derived&>(*this)); }
};

}  // namespace engine
