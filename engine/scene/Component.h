#pragma once
#include <cstddef>
#include <memory>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace engine {

class SceneObject;
class Transform;
class Engine;

// Behaviour attached to a scene object. Lifecycle moments, in the order the engine calls them:
// Awake (once, when the object is first active), OnEnable, Start (before the first Update),
// Update, LateUpdate, OnDisable, OnDestroy (once, at the end of the frame it was destroyed in).
class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    ~Component() override;

    SceneObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return activeState_; }
    bool IsStarted() const { return started_; }
    bool IsAwake() const { return awoken_; }
    bool IsDestroyRequested() const { return destroyRequested_; }

    // Destroyed at the end of the frame; a second call does nothing.
    static void Destroy(Component* component);

    // Raised when the component is really destroyed, after OnDestroy (cancellation tokens use it).
    Event<Component> OnDestroying;

    // A copy of this component for a cloned scene object; components that cannot be cloned return null.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    // After a hierarchy clone: re-point references to parts of the original at the copies.
    virtual void OnCloned(const CloneMap& map) {}

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class SceneObject;
    friend class Engine;
    void RefreshActiveState();
    void RunAwake();
    void RunStart();
    // OnDisable (when enabled), OnDestroy (when awoken), OnDestroying, then leaves the engine's registry.
    void RunDestroy();

    static constexpr std::size_t NOT_REGISTERED = static_cast<std::size_t>(-1);
    SceneObject* owner_ = nullptr;
    std::size_t registryIndex_ = NOT_REGISTERED;  // slot in the engine's component list
    bool enabled_ = true;
    bool activeState_ = false;  // OnEnable called and OnDisable not yet
    bool awoken_ = false;
    bool started_ = false;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
};

// Gives a component a Clone() that copies it member by member.
#define HOG_CLONEABLE(Type)                                       \
    std::unique_ptr<::engine::Component> Clone() const override { \
        return std::make_unique<Type>(*this);                     \
    }

}  // namespace engine
