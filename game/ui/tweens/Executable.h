#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

// Every runnable animation piece: run forward (straight) or backward, stopped, killed, observed
// through OnStarted and OnCompleted. Idle -> playing -> completed; Stop and Kill return to idle.
class Executable : public engine::Component {
  public:
    Executable() = default;
    // A copy starts idle (the events of a copy have no listeners).
    Executable(const Executable& other) : engine::Component(other) {}

    bool IsPlaying() const { return isPlaying_; }
    bool IsStraight() const { return isStraight_; }
    bool IsCompleted() const { return isCompleted_; }

    engine::Event<Executable> OnStarted;
    engine::Event<Executable> OnCompleted;

    virtual void Execute(bool straight);
    virtual void Stop();
    virtual void Kill();

  protected:
    virtual void OnExecutionCompleted();

    bool isPlaying_ = false;
    bool isStraight_ = false;
    bool isCompleted_ = false;
};

}  // namespace game
