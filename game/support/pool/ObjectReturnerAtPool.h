#pragma once
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "game/support/pool/IObjectPool.h"

namespace game {

// Hands its object back to the pool `_lifeTime` seconds (scaled game time) after each enable; disabling
// the object stops a pending wait.
class ObjectReturnerAtPool : public engine::Component, public engine::Injectable<ObjectReturnerAtPool> {
  public:
    HOG_CLONEABLE(ObjectReturnerAtPool)
    ObjectReturnerAtPool() = default;
    ObjectReturnerAtPool(const ObjectReturnerAtPool& other)
        : engine::Component(other), _lifeTime(other._lifeTime), _pool(other._pool) {}

    void Construct(IObjectPool& pool) { _pool = &pool; }

    float _lifeTime = 1.0f;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Task<> ReturnLater(engine::CancellationToken token);

    IObjectPool* _pool = nullptr;
    engine::CancellationTokenSource _wait{nullptr};
};

}  // namespace game
