#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

using LayerMask = std::uint32_t;
inline constexpr bool LayerInMask(int layer, LayerMask mask) {
    return layer >= 0 && layer < 32 && (mask & (1u << layer)) != 0;
}

// A node of a scene: a name, an active flag, a layer, a transform and components. It owns its
// components and its children; the scene owns the roots.
class SceneObject : public Object {
  public:
    SceneObject(std::string name, Scene* scene);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    // Made in the active scene unless a parent is given.
    static SceneObject* Create(const std::string& name, SceneObject* parent = nullptr);
    // Destroyed with its children at the end of the frame; a second call does nothing.
    static void Destroy(SceneObject* object);
    // Copies the object, its children and every cloneable component; the copy is injected (through the
    // scene's component initializer) before any Awake, then activated as the original was.
    static SceneObject* Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
    // Keeps this root object (and its children) alive across scene loads.
    void DontDestroyOnLoad();

    std::string name;
    int layer = 0;
    std::string tag;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene* scene() const { return scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool IsDestroyRequested() const { return destroyRequested_; }
    // This object or one of its parents is marked for destruction at the end of the frame.
    bool IsDestroyRequestedInHierarchy() const;

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyRequested()) out.push_back(t);
        return out;
    }
    // Depth first, this object first.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    SceneObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    // Descendant by name (depth first), or null.
    SceneObject* FindInChildren(const std::string& name) const;

    // Raised when the object is really destroyed (end of frame), before its components are freed.
    Event<SceneObject> OnDestroying;

  private:
    friend class Transform;
    friend class Scene;
    friend class Component;
    friend class Engine;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : GetComponents<T>()) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    void RefreshActiveStates();
    void RunDestroyCallbacks();
    void MoveToScene(Scene* scene);
    std::unique_ptr<SceneObject> DetachFromParent();
    void CloneChildrenInto(SceneObject& copy, CloneMap& map) const;

    Transform transform_;
    Scene* scene_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyRequested_ = false;
    bool destroyed_ = false;
};

}  // namespace engine
