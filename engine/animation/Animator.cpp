#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

Animator::Animator(std::shared_ptr<const AnimatorController> c) : controller(std::move(c)) {}

void Animator::EnsureParameters() {
    if (parametersReady_) return;
    parametersReady_ = true;
    if (controller) parameters_ = controller->parameters;
    if (state_ < 0 && controller && !controller->states.empty()) Enter(0);
}

void Animator::Awake() {
    EnsureParameters();
}

void Animator::Update() {
    Step(updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

bool Animator::HasParameter(const std::string& name) const {
    if (parametersReady_) return parameters_.count(name) > 0;
    return controller && controller->parameters.count(name) > 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    EnsureParameters();
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        Log::Error("Animator: parameter \"" + name + "\" does not exist on object " + gameObject().name);
        return;
    }
    it->second = value;
}

bool Animator::GetBool(const std::string& name) const {
    if (!parametersReady_) {
        if (!controller) return false;
        auto it = controller->parameters.find(name);
        return it != controller->parameters.end() && it->second;
    }
    auto it = parameters_.find(name);
    return it != parameters_.end() && it->second;
}

bool Animator::Play(const std::string& stateName) {
    EnsureParameters();
    int index = controller ? controller->FindState(stateName) : -1;
    if (index < 0) return false;
    Enter(index);
    Apply();
    return true;
}

std::string Animator::CurrentStateName() const {
    if (!controller || state_ < 0 || state_ >= static_cast<int>(controller->states.size())) return {};
    return controller->states[state_].name;
}

float Animator::NormalizedTime() const {
    if (!controller || state_ < 0) return 1;
    const auto& clip = controller->states[state_].clip;
    float length = clip ? clip->Length() : 0;
    return length > 0 ? stateTime_ / length : 1;
}

void Animator::Enter(int state) {
    state_ = state;
    stateTime_ = 0;
}

bool Animator::EvaluateTransitions() {
    if (!controller) return false;
    for (const auto& t : controller->transitions) {
        if (t.to < 0 || t.to >= static_cast<int>(controller->states.size())) continue;
        if (t.from != AnimatorController::ANY_STATE && t.from != state_) continue;
        if (t.to == state_) continue;
        auto it = parameters_.find(t.parameter);
        if (it == parameters_.end() || it->second != t.value) continue;
        Enter(t.to);
        return true;
    }
    return false;
}

void Animator::Step(float deltaTime) {
    EnsureParameters();
    if (!controller || state_ < 0) return;
    EvaluateTransitions();
    stateTime_ += deltaTime * speed * controller->states[state_].speed;
    Apply();
}

void Animator::Apply() {
    const auto& clip = controller->states[state_].clip;
    if (!clip) return;
    auto sample = clip->Evaluate(stateTime_);
    if (sample.position) transform().SetLocalPosition(*sample.position);
    if (sample.scale) transform().SetLocalScale(*sample.scale);
    if (sample.alpha) ApplyAlpha(*sample.alpha);
}

void Animator::ApplyAlpha(float alpha) {
    if (auto* group = gameObject().GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
    } else if (auto* graphic = gameObject().GetComponent<Graphic>()) {
        graphic->color.a = alpha;
    } else if (auto* sprite = gameObject().GetComponent<SpriteRenderer>()) {
        sprite->color.a = alpha;
    }
}

}  // namespace engine
