#pragma once
#include <memory>

#include "engine/Engine.h"

namespace engine {

// One instance of a runtime service (task scheduler, tween engine, app-wide container) per running
// engine. Made on first use and registered with the engine when T is an EngineSystem; it dies with the
// engine's persistent scene, i.e. after every scene of that engine has been unloaded. A later engine
// (the next test) gets a fresh instance.
template <typename T>
class EngineService {
  public:
    static T& Get() {
        Engine* engine = Engine::CurrentOrNull();
        if (!instance_ || engine != engine_ || (engine && probe_.expired())) Create(engine);
        return *instance_;
    }
    // The instance of the current engine, or null when none was made yet.
    static T* Find() {
        Engine* engine = Engine::CurrentOrNull();
        if (!instance_ || engine != engine_ || (engine && probe_.expired())) return nullptr;
        return instance_.get();
    }

  private:
    // Kept alive by a handler stored in the persistent scene's event: it is freed with that scene.
    struct Teardown {
        ~Teardown() { EngineService::instance_.reset(); }
    };

    static void Create(Engine* engine) {
        instance_.reset();
        engine_ = engine;
        instance_ = std::make_unique<T>();
        if (!engine) return;
        auto teardown = std::make_shared<Teardown>();
        probe_ = teardown;
        engine->PersistentScene().OnUnloaded.Add([teardown] {});
        if constexpr (std::is_base_of_v<EngineSystem, T>) engine->AddSystem(instance_.get());
    }

    static inline std::unique_ptr<T> instance_;
    static inline Engine* engine_ = nullptr;
    static inline std::weak_ptr<Teardown> probe_;
};

}  // namespace engine
