#pragma once
#include "engine/async/CancellationToken.h"

namespace engine {

class Component;
class SceneObject;
class Scene;

// Cancelled when the component is really destroyed (end of its frame, or with its object or scene).
CancellationToken GetCancellationTokenOnDestroy(const Component& component);
// Cancelled when the scene object is really destroyed.
CancellationToken GetCancellationTokenOnDestroy(const SceneObject& object);
// Cancelled when the scene starts unloading, before its objects are destroyed.
CancellationToken GetCancellationTokenOnUnload(const Scene& scene);

}  // namespace engine
