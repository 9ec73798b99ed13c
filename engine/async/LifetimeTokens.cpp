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
    std::unordered_map<const void*, CancellationTokenSource> sources;
};

template <typename Owner>
CancellationToken TokenFor(const Owner& owner, Event<>& event) {
    auto& registry = EngineService<LifetimeRegistry>::Get();
    auto it = registry.sources.find(&owner);
    if (it != registry.sources.end()) return it->second.Token();
    CancellationTokenSource source;
    registry.sources.emplace(&owner, source);
    const void* key = &owner;
    event.Add([source, key]() mutable {
        if (auto* r = EngineService<LifetimeRegistry>::Find()) r->sources.erase(key);
        source.Cancel();
    });
    return source.Token();
}
}  // namespace

CancellationToken GetCancellationTokenOnDestroy(const Component& component) {
    return TokenFor(component, const_cast<Component&>(component).OnDestroying);
}

CancellationToken GetCancellationTokenOnDestroy(const SceneObject& object) {
    return TokenFor(object, const_cast<SceneObject&>(object).OnDestroying);
}

CancellationToken GetCancellationTokenOnUnload(const Scene& scene) {
    return TokenFor(scene, const_cast<Scene&>(scene).OnUnloading);
}

}  // namespace engine
