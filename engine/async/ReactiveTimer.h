#pragma once
#include <functional>
#include <memory>

#include "engine/async/CancellationTokenSource.h"

namespace engine {

class Component;

// Fires once after a delay, unless disposed first. A shared handle: copies control the same timer.
//
//   _timer = ReactiveTimer::Start(duration, [this] { ShowDoubled(); }).AddTo(*this);
//   _timer.Dispose();
class ReactiveTimer {
  public:
    ReactiveTimer() = default;

    // Scaled game time unless `unscaled`; checked once per frame at the timer step.
    static ReactiveTimer Start(float seconds, std::function<void()> action, bool unscaled = false);

    // Disposed when the component is destroyed.
    ReactiveTimer& AddTo(const Component& owner);
    void Dispose();
    bool IsDisposed() const;
    bool HasFired() const;
    explicit operator bool() const { return static_cast<bool>(state_); }

  private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace engine
