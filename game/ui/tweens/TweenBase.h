#pragma once
#include <cstdint>
#include <string>

#include "engine/tween/Tween.h"
#include "game/ui/tweens/Executable.h"
#include "game/ui/tweens/TweenBaseSettings.h"
#include "game/ui/tweens/TweenExecutionSettings.h"
#include "game/ui/tweens/TweenLoopSettings.h"

namespace engine {
class SceneObject;
}

namespace game {

class TweenExtension;

// One animation of one target. Kinds differ only in their target and their engine tween: a kind
// resolves its target when created, says whether it has one, and builds the engine tween toward an end
// value; everything else (settings, run rules, completion) is shared here. Kinds with start and finish
// values are declared on PropertyTween, motions of a transform on TransformMotionTween.
//
// Completion has one rule: a run ends when its engine tween is killed. That covers the kill after the
// last loop, Kill() and the death of the linked object, so each of them reports completion. A kind made
// with RunEnd::OnTweenComplete hears the engine tween's own completion instead, so a kill reports
// nothing (the scale punch: switching its object off mid-run reports no completion).
class TweenBase : public Executable {
  public:
    enum class RunEnd : std::uint8_t { OnTweenKill, OnTweenComplete };

    explicit TweenBase(RunEnd runEnd = RunEnd::OnTweenKill) : runEnd_(runEnd) {}
    // A copy keeps the configuration, not the running engine tween.
    TweenBase(const TweenBase& other);

    TweenBaseSettings BaseSettings;
    TweenLoopSettings LoopSettings;
    TweenExecutionSettings ExecutionSettings;
    // When created: put the start value on the target.
    bool OverrideValueOnAwake = false;
    // When created (and OverrideValueOnAwake is off): take the target's current value as start value.
    bool ApplyCurrentValueAsStart = false;

    // Read and written through to the settings records.
    float Delay() const { return BaseSettings.StartDelay; }
    void SetDelay(float seconds) { BaseSettings.StartDelay = seconds < 0 ? 0 : seconds; }
    float Duration() const { return BaseSettings.Duration; }
    void SetDuration(float seconds) { BaseSettings.Duration = seconds < 0 ? 0 : seconds; }
    engine::Ease EaseType() const { return BaseSettings.EaseType; }
    void SetEaseType(engine::Ease ease) { BaseSettings.EaseType = ease; }
    int LoopCount() const { return LoopSettings.LoopCount; }
    void SetLoopCount(int count) { LoopSettings.LoopCount = count < -1 ? 0 : count; }
    engine::LoopType LoopType() const { return LoopSettings.LoopType; }
    void SetLoopType(engine::LoopType type) { LoopSettings.LoopType = type; }
    bool CanBeInterrupted() const { return ExecutionSettings.CanBeInterrupted; }
    void SetCanBeInterrupted(bool v) { ExecutionSettings.CanBeInterrupted = v; }
    bool ExecuteOnEnable() const { return ExecutionSettings.ExecuteOnEnable; }
    void SetExecuteOnEnable(bool v) { ExecutionSettings.ExecuteOnEnable = v; }
    bool StraightOnEnable() const { return ExecutionSettings.StraightOnEnable; }
    void SetStraightOnEnable(bool v) { ExecutionSettings.StraightOnEnable = v; }
    bool ResetValueOnExecute() const { return ExecutionSettings.ResetValueOnExecute; }
    void SetResetValueOnExecute(bool v) { ExecutionSettings.ResetValueOnExecute = v; }
    bool IgnoreTimeScale() const { return ExecutionSettings.IgnoreTimeScale; }
    void SetIgnoreTimeScale(bool v) { ExecutionSettings.IgnoreTimeScale = v; }

    void Execute(bool straight) override;
    // Rewinds the engine tween (delay included) and leaves it paused; raises nothing.
    void Stop() override;
    // Ends the engine tween without completing it; its kill callback reports completion.
    void Kill() override;

    virtual bool CanBeExecuted() const;
    // True: put the start value on the target; false: the finish value.
    virtual void ResetValue(bool applyStartValue) = 0;
    virtual void ApplyCurrentValueAsStartValue() = 0;
    // Pauses the engine tween, if any.
    virtual void Pause();

    // The running engine tween (a dead handle when none).
    const engine::Tween& CurrentTween() const { return _tween; }

  protected:
    void OnExecutionCompleted() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    virtual void CheckValueOverrideOnAwake();
    // errorText + " for tween <color=#FD811E>" + class + "</color> on object <color=#FFFFFF>" + name +
    // "</color> !"
    virtual void LogError(const std::string& errorText) const;

    // ---- what a kind supplies
    // Finds the target (configured field, else the own object's component); false (after logging)
    // leaves the tween inert.
    virtual bool ResolveTarget() = 0;
    // Whether the kind's target (and whatever else it needs) is present.
    virtual bool HasTarget() const { return true; }
    // The kind's part of the creation check: copy the target's value into the finish value when its
    // finish-capture flag is set.
    virtual void CaptureFinishValue() {}
    // The engine tween of this kind toward the end of a run in that direction, over Duration().
    virtual engine::Tween CreateTween(bool straight) = 0;
    // The object the engine tween is linked to (it dies with it): the target's.
    virtual engine::SceneObject* LinkObject() const = 0;

    // The kind's class name without namespace, for messages.
    std::string ClassName() const;

    engine::Tween _tween;

  private:
    friend class TweenExtension;
    // Hooks OnExecutionCompleted to the engine tween (kill or completion callback).
    void HookCompletion(engine::Tween& tween);
    void ReleaseTween();
    // The creation step (target, value override), run by Awake or by an earlier Execute.
    void EnsureCreated();

    engine::Subscription killCallback_;
    RunEnd runEnd_;
    bool created_ = false;
    bool inert_ = false;
};

}  // namespace game
