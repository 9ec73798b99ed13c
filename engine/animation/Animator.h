#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays the clips of a controller on its object: local position, local scale, and alpha (of the
// object's canvas group, else its interface graphic, else its sprite renderer). Named boolean
// parameters switch states through the controller's transitions; a switch restarts the new state's
// clip from its start. Steps every frame in scaled time, or in unscaled time when asked.
class Animator : public Component {
  public:
    HOG_CLONEABLE(Animator)
    enum class UpdateMode { Normal, UnscaledTime };

    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    std::shared_ptr<const AnimatorController> controller;
    UpdateMode updateMode = UpdateMode::Normal;
    float speed = 1;

    // Setting a parameter the controller does not declare logs an error and changes nothing.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Switches to a state by name at once (its clip from the start); false when there is none.
    bool Play(const std::string& stateName);
    // The current state's name (empty without states), and the time played in it.
    std::string CurrentStateName() const;
    int CurrentState() const { return state_; }
    float StateTime() const { return stateTime_; }
    // Played share of the current clip (0..1, beyond 1 for a finished clip); 1 for an empty clip.
    float NormalizedTime() const;

    // Advances by a time and writes the pose (the frame loop calls it from Update).
    void Step(float deltaTime);

  protected:
    void Awake() override;
    void Update() override;

  private:
    void EnsureParameters();
    bool EvaluateTransitions();
    void Enter(int state);
    void Apply();
    void ApplyAlpha(float alpha);

    std::map<std::string, bool> parameters_;
    bool parametersReady_ = false;
    int state_ = -1;
    float stateTime_ = 0;
};

}  // namespace engine
