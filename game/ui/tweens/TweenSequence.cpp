#include "game/ui/tweens/TweenSequence.h"

#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace game {

TweenSequence::TweenSequence(const TweenSequence& other)
    : Executable(other),
      ExecuteOnEnable(other.ExecuteOnEnable),
      StraightOnEnable(other.StraightOnEnable),
      CanBeInterrupted(other.CanBeInterrupted),
      ThrowStraightStateInTweens(other.ThrowStraightStateInTweens),
      SequenceList(other.SequenceList) {}

void TweenSequence::OnCloned(const engine::CloneMap& map) {
    for (auto& e : SequenceList) e.Remap(map);
}

void TweenSequence::Execute(bool straight) {
    if ((IsPlaying() && !CanBeInterrupted) || SequenceList.empty()) return;
    Stop();
    Executable::Execute(straight);
    // Read after the OnStarted listeners ran.
    _currentIndex = IsStraight() ? 0 : static_cast<int>(SequenceList.size()) - 1;
    isPlaying_ = true;
    StartElement();
}

void TweenSequence::StartElement() {
    Executable* element = SequenceList[_currentIndex].Get();
    _currentExecutable.Reset(element);
    if (element == this) {
        engine::Log::Error("Infinite loop! Sequence on object (" + gameObject().name +
                           ") is trying to execute itself!");
        return;
    }
    if (LeadsBackToSelf(element)) {
        engine::Log::Error("Infinite loop! Sequence on object (" + gameObject().name +
                           ") is executed again by its own element on object (" + element->gameObject().name +
                           ")!");
        return;
    }
    if (!element) {
        // An empty or destroyed entry is passed over.
        OnExecutionCompleted();
        return;
    }
    engine::Ref<engine::Component> self(this);
    elementCompleted_ = element->OnCompleted.Subscribe([this, self] {
        if (self) OnExecutionCompleted();
    });
    element->Execute(true);
}

bool TweenSequence::LeadsBackToSelf(const Executable* element) const {
    std::vector<const TweenSequence*> pending;
    std::unordered_set<const TweenSequence*> seen;
    if (auto* s = dynamic_cast<const TweenSequence*>(element)) pending.push_back(s);
    while (!pending.empty()) {
        const TweenSequence* s = pending.back();
        pending.pop_back();
        if (!seen.insert(s).second) continue;
        for (auto& e : s->SequenceList) {
            Executable* inner = e.Get();
            if (inner == this) return true;
            if (auto* nested = dynamic_cast<const TweenSequence*>(inner)) pending.push_back(nested);
        }
    }
    return false;
}

void TweenSequence::OnExecutionCompleted() {
    Unsubscribe();
    _currentIndex += IsStraight() ? 1 : -1;
    if (_currentIndex >= 0 && _currentIndex < static_cast<int>(SequenceList.size())) {
        StartElement();
        return;
    }
    Stop();
    Executable::OnExecutionCompleted();
}

void TweenSequence::Stop() {
    Executable::Stop();
    if (_currentExecutable || elementCompleted_.Active()) {
        Unsubscribe();
        _currentExecutable.Reset();
    }
}

void TweenSequence::Unsubscribe() {
    elementCompleted_.Reset();
}

void TweenSequence::OnEnable() {
    if (ExecuteOnEnable) Execute(StraightOnEnable);
}

}  // namespace game
