#pragma once
// What a task can wait for. Every wait is checked once per frame, at the timer step (after the
// components' Update, before tweens), and ends quietly when its token is cancelled.
//
//   co_await Wait::NextFrame(token);
//   co_await Wait::Seconds(1.5f, /*unscaled*/ false, token);
//   co_await Wait::Until([&] { return door.IsOpen(); }, token);
#include <coroutine>
#include <functional>
#include <type_traits>

#include "engine/async/detail/TaskCore.h"

namespace engine {

namespace detail {
struct WaitAwaiter {
    WaitEntry entry;

    // Conditions are tested at once; a true one does not suspend.
    bool await_ready() {
        if (entry.token.IsCancellationRequested()) return false;
        if (entry.kind == WaitEntry::Kind::Until) return entry.predicate();
        if (entry.kind == WaitEntry::Kind::While) return !entry.predicate();
        return false;
    }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        static_assert(std::is_base_of_v<PromiseBase, P>, "waits are awaited from engine::Task coroutines");
        Suspend(entry, h, h.promise());
    }
    // Rethrows what a condition threw.
    void await_resume() {
        if (entry.promise) entry.promise->suspended = false;
        if (entry.error) std::rethrow_exception(entry.error);
    }
};
}  // namespace detail

class Wait {
  public:
    // Resumes on the next frame's timer step.
    static detail::WaitAwaiter NextFrame(CancellationToken token = {});
    // Resumes once this much scaled (or unscaled) time has passed, counted from the next frame on.
    // Zero or less still waits for the next frame.
    static detail::WaitAwaiter Seconds(float seconds, bool unscaled = false, CancellationToken token = {});
    static detail::WaitAwaiter Milliseconds(int milliseconds, bool unscaled = false,
                                            CancellationToken token = {});
    // Resumes when the condition holds (at once when it already does).
    static detail::WaitAwaiter Until(std::function<bool()> condition, CancellationToken token = {});
    // Resumes when the condition stops holding (at once when it already does not).
    static detail::WaitAwaiter While(std::function<bool()> condition, CancellationToken token = {});
};

}  // namespace engine
