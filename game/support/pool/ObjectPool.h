#pragma once
#include <deque>
#include <unordered_map>

#include "engine/di/DiContainer.h"
#include "engine/scene/Object.h"
#include "game/support/pool/IObjectPool.h"
#include "game/support/pool/PoolableObjectData.h"

namespace game {

// Per kind, a first-in first-out queue of objects handed back. New copies are instantiated through the
// container, so their components receive their services. Objects are never destroyed by the pool; one
// destroyed elsewhere (with its scene, say) while queued is skipped, never handed out.
class ObjectPool : public IObjectPool {
  public:
    // Injection: the container whose instantiator makes the copies.
    void Construct(engine::DiContainer* instantiator) { _instantiator = instantiator; }

    using IObjectPool::GetObject;
    engine::SceneObject* GetObject(const PoolableObjectData* data, bool active,
                                   engine::SceneObject* parent) override;
    engine::SceneObject* GetObject(const PoolableObjectData* data, engine::Vec3 position, bool isGlobal,
                                   bool active, engine::SceneObject* parent) override;
    engine::SceneObject* GetObject(const PoolableObjectData* data, engine::Vec3 position,
                                   bool isGlobalPosition, float eulerAngles, bool isGlobalRotation,
                                   bool active, engine::SceneObject* parent) override;
    void ReturnObject(engine::SceneObject* go) override;

    // A queued object (as it was left: inactive, without parent) or a new copy; null without a template.
    engine::SceneObject* CreateObject(const PoolableObjectData* data);
    void AddInfoComponent(const PoolableObjectData* data, engine::SceneObject* go);

    // Live objects queued for the kind (tests).
    int QueuedCount(const PoolableObjectData* data) const;

  private:
    engine::DiContainer* _instantiator = nullptr;
    std::unordered_map<const PoolableObjectData*, std::deque<engine::Ref<engine::SceneObject>>> _queue;
};

}  // namespace game
