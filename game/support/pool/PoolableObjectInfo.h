#pragma once
#include "engine/scene/Component.h"

namespace game {

class PoolableObjectData;

// Added by the pool to every object it creates: the kind it was created for.
class PoolableObjectInfo : public engine::Component {
  public:
    HOG_CLONEABLE(PoolableObjectInfo)
    const PoolableObjectData* Data = nullptr;
};

}  // namespace game
