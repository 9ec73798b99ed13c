#include "game/support/pool/ObjectReturnerAtPool.h"

#include "engine/async/LifetimeTokens.h"
#include "engine/async/Wait.h"

namespace game {

void ObjectReturnerAtPool::OnEnable() {
    _wait.Cancel();
    _wait = engine::CancellationTokenSource::CreateLinked({engine::GetCancellationTokenOnDestroy(*this)});
    ReturnLater(_wait.Token()).Forget();
}

void ObjectReturnerAtPool::OnDisable() {
    _wait.Cancel();
}

void ObjectReturnerAtPool::OnDestroy() {
    _wait.Cancel();
}

engine::Task<> ObjectReturnerAtPool::ReturnLater(engine::CancellationToken token) {
    co_await engine::Wait::Seconds(_lifeTime, false, token);
    if (_pool) _pool->ReturnObject(&gameObject());
}

}  // namespace game
