#include "engine/async/LifetimeTokens.h"

#include <unordered_map>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/EngineService.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
// One source per watched owner, made on first request and cancelled by the owner's own event.
struct LifetimeRegistry {
    struct Entry {
        CancellationTokenSource source;
        Subscription onEnd;
    };
    std::unordered_map<const void*, Entry> sources;
};

template <typename Owner, typename EventType>
CancellationToken TokenFor(const Owner& owner, const EventType& event) {
    auto& registry = EngineService<LifetimeRegistry>::Get();
    auto it = registry.sources.find(&owner);
    if (it != registry.sources.end()) return it->second.source.Token();
    CancellationTokenSource source;
    const void* key = &owner;
    // The handler erases its own entry (and so its subscription) while it runs: the raise keeps it alive.
    Subscription onEnd = event.Subscribe([source, key]() mutable {
        if (auto* r = EngineService<LifetimeRegistry>::Find()) r->sources.erase(key);
        source.Cancel();
    });
    registry.sources.emplace(key, LifetimeRegistry::Entry{source, std::move(onEnd)});
    return source.Token();
}
}  // namespace

CancellationToken GetCancellationTokenOnDestroy(const Component& component) {
    return TokenFor(component, component.OnDestroying);
}

CancellationToken GetCancellationTokenOnDestroy(const SceneObject& object) {
    return TokenFor(object, object.OnDestroying);
}

CancellationToken GetCancellationTokenOnUnload(const Scene& scene) {
    return TokenFor(scene, scene.OnUnloading);
}

}  // namespace engine
