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
    OnUnloading.Raise();
    // Callbacks may create objects in this scene; each round destroys what the previous one left, and
    // only objects whose callbacks ran are freed.
    for (int guard = 0; guard < 8 && !roots_.empty(); ++guard) {
        std::vector<Ref<SceneObject>> roots;
        for (auto& r : roots_) roots.emplace_back(r.get());
        for (auto& r : roots)
            if (auto* o = r.Get()) o->RunDestroyCallbacks();
        std::vector<std::unique_ptr<SceneObject>> keep, doomed;
        for (auto& r : roots_) (r->destroyed_ ? doomed : keep).push_back(std::move(r));
        roots_ = std::move(keep);
        doomed.clear();
    }
    OnUnloaded.Raise();
}

}  // namespace engine
