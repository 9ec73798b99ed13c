#pragma once
#include <memory>

#include "engine/Engine.h"
#include "engine/di/TypeId.h"

namespace engine {

// One instance of a runtime service (task scheduler, tween engine, interface event system, the
// containers) per running engine. Made on first use and registered with the engine when T is an
// EngineSystem; the engine owns it and frees it after every one of its scenes has been unloaded. A
// later engine (the next test) gets a fresh instance. With no engine running, one detached instance
// serves (plain unit tests of a service).
template <typename T>
class EngineService {
  public:
    static T& Get() {
        Engine* engine = Engine::CurrentOrNull();
        if (!engine) {
            if (!Detached()) Detached() = std::make_unique<T>();
            return *Detached();
        }
        if (T* found = static_cast<T*>(engine->FindService(TypeIdOf<T>()))) return *found;
        auto made = std::make_shared<T>();
        T* service = made.get();
        engine->AddService(TypeIdOf<T>(), std::move(made));
        if constexpr (std::is_base_of_v<EngineSystem, T>) engine->AddSystem(service);
        return *service;
    }
    // The instance of the current engine, or null when none was made yet.
    static T* Find() {
        Engine* engine = Engine::CurrentOrNull();
        if (!engine) return Detached().get();
        return static_cast<T*>(engine->FindService(TypeIdOf<T>()));
    }

  private:
    static std::unique_ptr<T>& Detached() {
        static std::unique_ptr<T> instance;
        return instance;
    }
};

}  // namespace engine
