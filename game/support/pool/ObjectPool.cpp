#include "game/support/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/support/pool/PoolableObjectInfo.h"

namespace game {

engine::SceneObject* ObjectPool::CreateObject(const PoolableObjectData* data) {
    if (!data) {
        engine::Log::Error("Object pool: no pooled kind given");
        return nullptr;
    }
    auto& queue = _queue[data];
    while (!queue.empty()) {
        engine::Ref<engine::SceneObject> head = queue.front();
        queue.pop_front();
        // Destroyed elsewhere (or about to be, at the end of this frame): never hand it out.
        if (engine::SceneObject* go = head.Get(); go && !go->IsDestroyRequested()) return go;
    }
    engine::SceneObject* objectTemplate = data->Template();
    if (!objectTemplate) {
        engine::Log::Error("Object pool: the pooled kind has no template");
        return nullptr;
    }
    engine::SceneObject* copy = _instantiator ? _instantiator->Instantiate(*objectTemplate)
                                              : engine::SceneObject::Instantiate(*objectTemplate);
    if (copy) AddInfoComponent(data, copy);
    return copy;
}

void ObjectPool::AddInfoComponent(const PoolableObjectData* data, engine::SceneObject* go) {
    go->AddComponent<PoolableObjectInfo>()->Data = data;
}

engine::SceneObject* ObjectPool::GetObject(const PoolableObjectData* data, bool active,
                                           engine::SceneObject* parent) {
    engine::SceneObject* go = CreateObject(data);
    if (!go) return nullptr;
    go->transform().SetParent(parent ? &parent->transform() : nullptr, true);
    go->SetActive(active);
    return go;
}

engine::SceneObject* ObjectPool::GetObject(const PoolableObjectData* data, engine::Vec3 position,
                                           bool isGlobal, bool active, engine::SceneObject* parent) {
    engine::SceneObject* go = GetObject(data, false, parent);
    if (!go) return nullptr;
    if (isGlobal)
        go->transform().SetPosition(position);
    else
        go->transform().SetLocalPosition(position);
    go->SetActive(active);
    return go;
}

engine::SceneObject* ObjectPool::GetObject(const PoolableObjectData* data, engine::Vec3 position,
                                           bool isGlobalPosition, float eulerAngles, bool isGlobalRotation,
                                           bool active, engine::SceneObject* parent) {
    engine::SceneObject* go = GetObject(data, position, isGlobalPosition, false, parent);
    if (!go) return nullptr;
    if (isGlobalRotation)
        go->transform().SetRotation(eulerAngles);
    else
        go->transform().SetLocalRotation(eulerAngles);
    go->SetActive(active);
    return go;
}

void ObjectPool::ReturnObject(engine::SceneObject* go) {
    if (!go) return;
    go->SetActive(false);
    go->transform().SetParent(nullptr, true);
    auto* info = go->GetComponent<PoolableObjectInfo>();
    if (!info || !info->Data) return;
    auto& queue = _queue[info->Data];
    bool queued = std::any_of(queue.begin(), queue.end(),
                              [go](const engine::Ref<engine::SceneObject>& r) { return r.Get() == go; });
    if (!queued) queue.emplace_back(go);
}

int ObjectPool::QueuedCount(const PoolableObjectData* data) const {
    auto found = _queue.find(data);
    if (found == _queue.end()) return 0;
    return static_cast<int>(
        std::count_if(found->second.begin(), found->second.end(),
                      [](const engine::Ref<engine::SceneObject>& r) { return r.Get() != nullptr; }));
}

}  // namespace game
