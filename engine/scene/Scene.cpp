#include "engine/scene/Scene.h"

namespace engine {

Scene::~Scene() {
    if (!roots_.empty()) Unload();
}

SceneObject* Scene::CreateObject(const std::string& name, SceneObject* parent) {
    if (parent && parent->scene_ != this) return parent->scene_->CreateObject(name, parent);
    auto object = std::make_unique<SceneObject>(name, this);
    SceneObject* raw = object.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return raw;
}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> out;
    for (auto& r : roots_) out.push_back(r.get());
    return out;
}

SceneObject* Scene::Find(const std::string& name) const {
    for (auto& r : roots_) {
        if (r->name == name) return r.get();
        if (auto* found = r->FindInChildren(name)) return found;
    }
    return nullptr;
}

void Scene::Unload() {
    unloading_ = true;
    OnUnloading.Invoke();
    // Callbacks may create objects; keep going until the scene is empty.
    for (int guard = 0; guard < 8 && !roots_.empty(); ++guard) {
        std::vector<Ref<SceneObject>> roots;
        for (auto& r : roots_) roots.emplace_back(r.get());
        for (auto& r : roots)
            if (auto* o = r.Get()) o->RunDestroyCallbacks();
        auto doomed = std::move(roots_);
        roots_.clear();
        doomed.clear();
    }
    OnUnloaded.Invoke();
}

}  // namespace engine
