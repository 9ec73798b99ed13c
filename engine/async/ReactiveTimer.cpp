#include "engine/async/ReactiveTimer.h"

#include "engine/async/LifetimeTokens.h"
#include "engine/async/Task.h"
#include "engine/async/Wait.h"

namespace engine {

struct ReactiveTimer::State {
    CancellationTokenSource cancel;
    CancellationRegistration ownerRegistration;
    bool fired = false;
    bool disposed = false;
};

namespace {
Task<> RunTimer(std::shared_ptr<void> keep, float seconds, bool unscaled, CancellationToken token,
                std::function<void()> action, bool* fired) {
    co_await Wait::Seconds(seconds, unscaled, token);
    *fired = true;
    action();
}
}  // namespace

ReactiveTimer ReactiveTimer::Start(float seconds, std::function<void()> action, bool unscaled) {
    ReactiveTimer timer;
    timer.state_ = std::make_shared<State>();
    auto state = timer.state_;
    RunTimer(state, seconds, unscaled, state->cancel.Token(), std::move(action), &state->fired).Forget();
    return timer;
}

ReactiveTimer& ReactiveTimer::AddTo(const Component& owner) {
    if (!state_ || state_->disposed) return *this;
    std::weak_ptr<State> weak = state_;
    state_->ownerRegistration = GetCancellationTokenOnDestroy(owner).Register([weak] {
        if (auto s = weak.lock()) {
            s->disposed = true;
            s->cancel.Cancel();
        }
    });
    return *this;
}

void ReactiveTimer::Dispose() {
    if (!state_ || state_->disposed) return;
    state_->disposed = true;
    state_->ownerRegistration.Reset();
    state_->cancel.Cancel();
}

bool ReactiveTimer::IsDisposed() const {
    return state_ && state_->disposed;
}

bool ReactiveTimer::HasFired() const {
    return state_ && state_->fired;
}

}  // namespace engine
