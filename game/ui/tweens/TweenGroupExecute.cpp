#include "game/ui/tweens/TweenGroupExecute.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace game {

TweenGroupExecute::TweenGroupExecute(const TweenGroupExecute& other)
    : Executable(other),
      GetTweensOnAwake(other.GetTweensOnAwake),
      FindMaxDurationTweenOnExecute(other.FindMaxDurationTweenOnExecute),
      _tweensToExecute(other._tweensToExecute),
      _maxDurationTween(other._maxDurationTween) {}

void TweenGroupExecute::OnCloned(const engine::CloneMap& map) {
    for (auto& t : _tweensToExecute) t.Remap(map);
    _maxDurationTween.Remap(map);
}

void TweenGroupExecute::Awake() {
    EnsureCreated();
}

// Executed by a sequence enabled in the same activation, the group gathers its tweens then.
void TweenGroupExecute::EnsureCreated() {
    if (created_) return;
    created_ = true;
    bool empty =
        std::none_of(_tweensToExecute.begin(), _tweensToExecute.end(), [](auto& t) { return bool(t); });
    if (_tweensToExecute.empty() || empty || GetTweensOnAwake) GetTweensFromChilds();
    FindMaxDurationTween();
}

void TweenGroupExecute::GetTweensFromChilds() {
    std::erase_if(_tweensToExecute, [](const engine::Ref<TweenBase>& t) { return !t; });
    for (TweenBase* t : gameObject().GetComponentsInChildren<TweenBase>(false)) {
        bool listed = std::any_of(_tweensToExecute.begin(), _tweensToExecute.end(),
                                  [t](const engine::Ref<TweenBase>& r) { return r.Get() == t; });
        if (!listed) _tweensToExecute.emplace_back(t);
    }
}

void TweenGroupExecute::FindMaxDurationTween() {
    TweenBase* best = nullptr;
    for (auto& r : _tweensToExecute) {
        TweenBase* t = r.Get();
        if (t && (!best || t->Duration() > best->Duration())) best = t;
    }
    // An empty list keeps the previous choice.
    if (best) _maxDurationTween.Reset(best);
}

void TweenGroupExecute::Listen() {
    TweenBase* max = _maxDurationTween.Get();
    if (listened_.Get() == max && maxCompleted_.Active()) return;
    maxCompleted_.Reset();
    listened_.Reset(max);
    engine::Ref<engine::Component> self(this);
    maxCompleted_ = max->OnCompleted.Subscribe([this, self] {
        if (self) OnExecutionCompleted();
    });
}

void TweenGroupExecute::Execute(bool isStraight) {
    EnsureCreated();
    if (!_maxDurationTween) return;
    if (FindMaxDurationTweenOnExecute) FindMaxDurationTween();
    Listen();
    // A copy: a member's listener may change the list.
    auto members = _tweensToExecute;
    for (auto& r : members)
        if (auto* t = r.Get()) t->Execute(isStraight);
    Executable::Execute(isStraight);
}

void TweenGroupExecute::OnExecutionCompleted() {
    maxCompleted_.Reset();
    listened_.Reset();
    Executable::OnExecutionCompleted();
}

void TweenGroupExecute::Stop() {
    Executable::Stop();
    auto members = _tweensToExecute;
    for (auto& r : members)
        if (auto* t = r.Get()) t->Stop();
}

void TweenGroupExecute::OnDestroy() {
    maxCompleted_.Reset();
    listened_.Reset();
}

}  // namespace game
