#include "game/support/pool/ObjectPoolInstaller.h"

#include "engine/di/DiContainer.h"
#include "game/support/pool/ObjectPool.h"

namespace game {

void ObjectPoolInstaller::InstallBindings(engine::DiContainer& container) {
    // The pool instantiates through the container it is bound in, so copies get that context's services.
    container.BindInterfacesTo<ObjectPool, IObjectPool>().AsSingle().FromFactory([](engine::DiContainer& c) {
        auto pool = std::make_shared<ObjectPool>();
        pool->Construct(&c);
        return pool;
    });
}

}  // namespace game
