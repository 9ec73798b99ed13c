#pragma once
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"

namespace game {

class PoolableObjectData;

// Copies of templates reused instead of made and destroyed each time. An object taken is placed while
// inactive and only then set to `active`.
class IObjectPool {
  public:
    virtual ~IObjectPool() = default;

    virtual engine::SceneObject* GetObject(const PoolableObjectData* data, bool active,
                                           engine::SceneObject* parent = nullptr) = 0;
    virtual engine::SceneObject* GetObject(const PoolableObjectData* data, engine::Vec3 position,
                                           bool isGlobal, bool active,
                                           engine::SceneObject* parent = nullptr) = 0;
    // eulerAngles: degrees about z (a 2D scene turns only about z).
    virtual engine::SceneObject* GetObject(const PoolableObjectData* data, engine::Vec3 position,
                                           bool isGlobalPosition, float eulerAngles, bool isGlobalRotation,
                                           bool active, engine::SceneObject* parent = nullptr) = 0;
    // Deactivates and detaches the object; queues it when the pool made it (once, however often returned).
    virtual void ReturnObject(engine::SceneObject* go) = 0;
};

}  // namespace game
