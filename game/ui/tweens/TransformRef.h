#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"

namespace game {

// A transform that may be destroyed: reads as null once its scene object is gone.
class TransformRef {
  public:
    TransformRef() = default;
    TransformRef(std::nullptr_t) {}
    TransformRef(engine::Transform* t) { Reset(t); }
    TransformRef(engine::Transform& t) { Reset(&t); }
    // The transform of that object.
    TransformRef(engine::SceneObject* o) { object_.Reset(o); }

    void Reset(engine::Transform* t = nullptr) { object_.Reset(t ? &t->gameObject() : nullptr); }
    engine::Transform* Get() const {
        auto* o = object_.Get();
        return o ? &o->transform() : nullptr;
    }
    engine::Transform* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    engine::SceneObject* Object() const { return object_.Get(); }
    void Remap(const engine::CloneMap& map) { object_.Remap(map); }

  private:
    engine::Ref<engine::SceneObject> object_;
};

}  // namespace game
