#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/tweens/TransformRef.h"

namespace game {

// Fills an empty target field with the matching component of the own object; true when set.
template <typename T>
bool UseOwnIfEmpty(engine::Ref<T>& field, const engine::SceneObject& own) {
    if (!field) field.Reset(own.GetComponent<T>());
    return static_cast<bool>(field);
}

inline bool UseOwnIfEmpty(TransformRef& field, engine::SceneObject& own) {
    if (!field) field.Reset(&own.transform());
    return static_cast<bool>(field);
}

}  // namespace game
