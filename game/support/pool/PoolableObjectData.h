#pragma once
#include <memory>

#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Configuration asset of one pooled kind: its template. The asset itself keys the kind's queue.
class PoolableObjectData {
  public:
    PoolableObjectData() = default;
    explicit PoolableObjectData(engine::SceneObject* objectTemplate) : _template(objectTemplate) {}

    engine::SceneObject* Template() const { return _template.Get(); }
    void SetTemplate(engine::SceneObject* objectTemplate) { _template.Reset(objectTemplate); }

  private:
    engine::Ref<engine::SceneObject> _template;
};
using PoolableObjectDataPtr = std::shared_ptr<const PoolableObjectData>;

}  // namespace game
