#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace engine {

// A loaded scene: owns its root objects; everything in it is destroyed when it is unloaded.
class Scene {
  public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    SceneObject* CreateObject(const std::string& name, SceneObject* parent = nullptr);
    std::vector<SceneObject*> RootObjects() const;
    // Root or descendant by name (depth first), or null.
    SceneObject* Find(const std::string& name) const;
    bool IsUnloading() const { return unloading_; }

    // Called for every component added to an object of this scene, before its Awake: the scene's
    // dependency-injection context uses it to inject services.
    std::function<void(Component&)> componentInitializer;

    // Raised before the scene's objects are destroyed, and after.
    Event<Scene> OnUnloading;
    Event<Scene> OnUnloaded;

    // Destroys every object now, running their OnDisable and OnDestroy.
    void Unload();

  private:
    friend class SceneObject;
    friend class Transform;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    bool unloading_ = false;
};

}  // namespace engine
