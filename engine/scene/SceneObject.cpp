#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace engine {

SceneObject::SceneObject(std::string n, Scene* scene) : name(std::move(n)), transform_(this), scene_(scene) {}

SceneObject::~SceneObject() {
    // Children first, then components; callbacks ran already (RunDestroyCallbacks).
    children_.clear();
    components_.clear();
}

SceneObject* SceneObject::Create(const std::string& name, SceneObject* parent) {
    Scene* scene = parent ? parent->scene_ : &Engine::Current().ActiveScene();
    return scene->CreateObject(name, parent);
}

void SceneObject::Destroy(SceneObject* object) {
    if (!object || object->destroyRequested_) return;
    object->destroyRequested_ = true;
    Engine::Current().RequestDestroy(object);
}

bool SceneObject::activeInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveStates();
}

void SceneObject::RefreshActiveStates() {
    // Copy: a callback may add components or children.
    std::vector<Ref<Component>> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& r : comps)
        if (auto* c = r.Get()) c->RefreshActiveState();
    std::vector<Ref<SceneObject>> kids;
    kids.reserve(children_.size());
    for (auto& child : children_) kids.emplace_back(child.get());
    for (auto& r : kids)
        if (auto* child = r.Get()) child->RefreshActiveStates();
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->owner_ = this;
    components_.push_back(std::move(component));
    Engine::Current().RegisterComponent(c);
    if (scene_ && scene_->componentInitializer) scene_->componentInitializer(*c);
    Ref<Component> alive(c);
    if (alive) c->RefreshActiveState();
}

void SceneObject::RunDestroyCallbacks() {
    if (destroyed_) return;
    destroyed_ = true;
    destroyRequested_ = true;
    // Callbacks may add components or children to this very object; they go with it. Rounds are
    // bounded so a callback that always adds another cannot hang the frame.
    for (int round = 0; round < 16; ++round) {
        std::vector<Ref<Component>> comps;
        for (auto& c : components_)
            if (!c->destroyed_) comps.emplace_back(c.get());
        std::vector<Ref<SceneObject>> kids;
        for (auto& child : children_)
            if (!child->destroyed_) kids.emplace_back(child.get());
        if (comps.empty() && kids.empty()) break;
        for (auto& r : comps)
            if (auto* c = r.Get()) c->RunDestroy();
        for (auto& r : kids)
            if (auto* child = r.Get()) child->RunDestroyCallbacks();
    }
    OnDestroying.Raise();
}

bool SceneObject::IsDestroyRequestedInHierarchy() const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->destroyRequested_) return true;
    return false;
}

std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            auto owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    return nullptr;
}

void SceneObject::MoveToScene(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->MoveToScene(scene);
}

void SceneObject::DontDestroyOnLoad() {
    if (parent_) {
        Log::Error("DontDestroyOnLoad only works for root objects: " + name);
        return;
    }
    Scene* persistent = &Engine::Current().PersistentScene();
    if (scene_ == persistent) return;
    auto owned = DetachFromParent();
    MoveToScene(persistent);
    persistent->roots_.push_back(std::move(owned));
}

SceneObject* SceneObject::FindInChildren(const std::string& n) const {
    for (auto& child : children_) {
        if (child->name == n) return child.get();
        if (auto* found = child->FindInChildren(n)) return found;
    }
    return nullptr;
}

void SceneObject::CloneChildrenInto(SceneObject& copy, CloneMap& map) const {
    map[this] = &copy;
    copy.layer = layer;
    copy.tag = tag;
    copy.transform_.SetLocalPosition(transform_.localPosition());
    copy.transform_.SetLocalRotation(transform_.localRotation());
    copy.transform_.SetLocalScale(transform_.localScale());
    for (auto& c : components_) {
        if (c->IsDestroyRequested()) continue;
        auto clone = c->Clone();
        if (!clone) {
            Log::Error("Component of " + name + " cannot be cloned and was left out of the copy");
            continue;
        }
        map[c.get()] = clone.get();
        Component* raw = clone.get();
        raw->owner_ = &copy;
        raw->activeState_ = raw->awoken_ = raw->started_ = raw->destroyRequested_ = raw->destroyed_ = false;
        copy.components_.push_back(std::move(clone));
        Engine::Current().RegisterComponent(raw);
    }
    for (auto& child : children_) {
        if (child->destroyRequested_) continue;
        auto* childCopy = copy.scene_->CreateObject(child->name, &copy);
        childCopy->activeSelf_ = child->activeSelf_;
        child->CloneChildrenInto(*childCopy, map);
    }
}

SceneObject* SceneObject::Instantiate(const SceneObject& original, SceneObject* parent) {
    Scene* scene = parent ? parent->scene_ : &Engine::Current().ActiveScene();
    SceneObject* copy = scene->CreateObject(original.name, parent);
    copy->activeSelf_ = false;  // nothing wakes before every copy is injected
    CloneMap map;
    original.CloneChildrenInto(*copy, map);
    std::vector<Component*> all;
    std::vector<SceneObject*> stack{copy};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_) all.push_back(c.get());
        for (auto& child : o->children_) stack.push_back(child.get());
    }
    for (auto* c : all) c->OnCloned(map);
    if (scene->componentInitializer)
        for (auto* c : all) scene->componentInitializer(*c);
    copy->SetActive(original.activeSelf_);
    return copy;
}

}  // namespace engine
