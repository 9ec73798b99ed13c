#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace engine {

// The states an animator switches between and the boolean parameters that switch them. The first
// state is the one an animator starts in. A transition fires when its parameter holds the wanted value
// and the animator is not already in the target state; transitions are tried in order, the first
// that fires wins. A transition from any state has from == ANY_STATE.
class AnimatorController {
  public:
    static constexpr int ANY_STATE = -1;

    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1;
    };
    struct Transition {
        int from = ANY_STATE;
        int to = 0;
        std::string parameter;
        bool value = true;
    };

    std::vector<State> states;
    std::vector<Transition> transitions;
    // Declared parameters with their initial values.
    std::map<std::string, bool> parameters;

    // Builders; AddState returns the index of the new state.
    int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, float speed = 1);
    AnimatorController& AddBool(std::string name, bool initial = false);
    AnimatorController& AddTransition(int from, int to, std::string parameter, bool value);

    // -1 when there is no state of that name.
    int FindState(const std::string& name) const;
};

}  // namespace engine
