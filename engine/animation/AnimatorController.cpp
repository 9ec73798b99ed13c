#include "engine/animation/AnimatorController.h"

namespace engine {

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed) {
    states.push_back(State{std::move(name), std::move(clip), speed});
    return static_cast<int>(states.size()) - 1;
}

AnimatorController& AnimatorController::AddBool(std::string name, bool initial) {
    parameters[std::move(name)] = initial;
    return *this;
}

AnimatorController& AnimatorController::AddTransition(int from, int to, std::string parameter, bool value) {
    transitions.push_back(Transition{from, to, std::move(parameter), value});
    return *this;
}

int AnimatorController::FindState(const std::string& name) const {
    for (int i = 0; i < static_cast<int>(states.size()); ++i)
        if (states[i].name == name) return i;
    return -1;
}

}  // namespace engine
