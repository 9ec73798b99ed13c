#include "engine/scene/Component.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Component::~Component() {
    // A component freed without its destroy callbacks (its object went away while it was being made)
    // must not stay in the update list.
    if (registryIndex_ != NOT_REGISTERED)
        if (auto* e = Engine::CurrentOrNull()) e->UnregisterComponent(this);
}

Transform& Component::transform() const {
    return owner_->transform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshActiveState();
}

void Component::Destroy(Component* component) {
    if (!component || component->destroyRequested_) return;
    component->destroyRequested_ = true;
    Engine::Current().RequestDestroy(component);
}

void Component::RunAwake() {
    if (awoken_) return;
    awoken_ = true;
    Awake();
}

void Component::RunStart() {
    if (started_) return;
    started_ = true;
    Start();
}

void Component::RunDestroy() {
    if (destroyed_) return;
    // Marked first, so nothing a callback does can enable or destroy this component again.
    destroyed_ = true;
    destroyRequested_ = true;
    if (activeState_) {
        activeState_ = false;
        OnDisable();
    }
    if (awoken_) OnDestroy();
    OnDestroying.Raise();
    if (auto* e = Engine::CurrentOrNull()) e->UnregisterComponent(this);
}

void Component::RefreshActiveState() {
    if (destroyed_ || !owner_) return;
    bool objectActive = owner_->activeInHierarchy();
    if (objectActive && !awoken_) {
        RunAwake();
        if (destroyed_) return;
        objectActive = owner_->activeInHierarchy();
    }
    bool should = objectActive && enabled_;
    if (should && !activeState_) {
        activeState_ = true;
        if (!started_)
            if (auto* e = Engine::CurrentOrNull()) e->NoteStartPending();
        OnEnable();
    } else if (!should && activeState_) {
        activeState_ = false;
        OnDisable();
    }
}

}  // namespace engine
