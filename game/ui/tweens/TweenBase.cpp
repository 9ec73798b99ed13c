#include "game/ui/tweens/TweenBase.h"

#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/di/TypeId.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/tweens/TweenExtension.h"

namespace game {

TweenBase::TweenBase(const TweenBase& other)
    : Executable(other),
      BaseSettings(other.BaseSettings),
      LoopSettings(other.LoopSettings),
      ExecutionSettings(other.ExecutionSettings),
      OverrideValueOnAwake(other.OverrideValueOnAwake),
      ApplyCurrentValueAsStart(other.ApplyCurrentValueAsStart),
      runEnd_(other.runEnd_) {}

bool TweenBase::CanBeExecuted() const {
    if (inert_ || !HasTarget()) return false;
    return !_tween.IsActive() || !_tween.IsPlaying() || CanBeInterrupted();
}

void TweenBase::Execute(bool straight) {
    EnsureCreated();
    if (!CanBeExecuted()) return;
    if (ResetValueOnExecute()) {
        Stop();
        ResetValue(straight);
    }
    // A single tween records a forward start whichever way it runs.
    Executable::Execute(true);
    // A listener of OnStarted may have destroyed the target; a run without an engine tween ends at
    // once instead of playing for ever.
    engine::Tween tween;
    engine::SceneObject* link = nullptr;
    if (HasTarget()) {
        tween = CreateTween(straight);
        link = LinkObject();
    }
    if (!TweenExtension::ApplyBaseSettings(tween, *this, link).IsActive() && isPlaying_)
        OnExecutionCompleted();
}

void TweenBase::Stop() {
    Executable::Stop();
    if (_tween.IsActive()) _tween.Rewind(true);
}

void TweenBase::Kill() {
    Executable::Kill();
    if (_tween.IsActive()) _tween.Kill(false);
}

void TweenBase::Pause() {
    if (_tween.IsActive()) _tween.Pause();
}

void TweenBase::OnExecutionCompleted() {
    killCallback_.Reset();
    _tween = engine::Tween();
    Executable::OnExecutionCompleted();
}

void TweenBase::HookCompletion(engine::Tween& tween) {
    ReleaseTween();
    engine::Ref<engine::Component> self(this);
    // Only the current engine tween may report: a replaced one that ends later is not this run.
    auto report = [self, tween] {
        auto* me = static_cast<TweenBase*>(self.Get());
        if (!me || !(me->_tween == tween)) return;
        me->OnExecutionCompleted();
    };
    if (runEnd_ == RunEnd::OnTweenComplete) {
        tween.OnComplete(report);
    } else {
        killCallback_ = tween.SubscribeKill(report);
    }
    _tween = tween;
}

void TweenBase::ReleaseTween() {
    killCallback_.Reset();
    if (!_tween.IsActive()) return;
    engine::Tween old = _tween;
    _tween = engine::Tween();
    // A stopped (rewound, paused) tween would otherwise wait for its link to die.
    if (!old.IsPlaying()) old.Kill(false);
}

void TweenBase::Awake() {
    EnsureCreated();
}

// A sequence enabled in the same activation as its elements executes them before the engine has
// created them; they are created on that first execute instead, exactly once.
void TweenBase::EnsureCreated() {
    if (created_) return;
    created_ = true;
    if (!ResolveTarget()) {
        inert_ = true;
        return;
    }
    CheckValueOverrideOnAwake();
}

void TweenBase::CheckValueOverrideOnAwake() {
    CaptureFinishValue();
    if (OverrideValueOnAwake) {
        ResetValue(true);
    } else if (ApplyCurrentValueAsStart) {
        ApplyCurrentValueAsStartValue();
    }
}

void TweenBase::OnEnable() {
    if (ExecuteOnEnable()) Execute(StraightOnEnable());
}

void TweenBase::OnDisable() {
    Kill();
}

void TweenBase::OnDestroy() {
    Kill();
}

std::string TweenBase::ClassName() const {
    std::string name = engine::DemangleTypeName(typeid(*this).name());
    auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

void TweenBase::LogError(const std::string& errorText) const {
    engine::Log::Error(errorText + " for tween <color=#FD811E>" + ClassName() +
                       "</color> on object <color=#FFFFFF>" + gameObject().name + "</color> !");
}

}  // namespace game
