#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "game/ui/tweens/Executable.h"

namespace game {

// Runs executables one after another, each forward; a backward run only reverses the order.
class TweenSequence : public Executable {
  public:
    HOG_CLONEABLE(TweenSequence)
    TweenSequence() = default;
    TweenSequence(const TweenSequence& other);

    bool ExecuteOnEnable = false;
    bool StraightOnEnable = true;
    bool CanBeInterrupted = true;
    // Configured, read by nothing: elements always run forward.
    bool ThrowStraightStateInTweens = false;
    std::vector<engine::Ref<Executable>> SequenceList;

    Executable* CurrentExecutable() const { return _currentExecutable.Get(); }

    void Execute(bool straight) override;
    // Forgets the current element (which plays on) and returns to idle.
    void Stop() override;

  protected:
    void OnExecutionCompleted() override;
    void OnEnable() override;
    void OnCloned(const engine::CloneMap& map) override;

  private:
    void StartElement();
    void Unsubscribe();
    // Whether this sequence is reached again through the nested sequences of an element.
    bool LeadsBackToSelf(const Executable* element) const;

    int _currentIndex = 0;
    engine::Ref<Executable> _currentExecutable;
    engine::Subscription elementCompleted_;
};

}  // namespace game
