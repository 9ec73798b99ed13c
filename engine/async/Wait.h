#pragma once
// What a task can wait for. Every wait is checked once per frame, at the timer step (after the
// components' Update, before tweens), and ends quietly when its token is cancelled.
//
//   co_await Wait::NextFrame(token);
//   co_await Wait::Seconds(1.5f, /*unscaled*/ false, token);
//   co_await Wait::Until([&] { return door.IsOpen(); }, token);
//
// GCC (12 here) destroys a lambda written inside a co_await expression twice, so a lambda that owns
// something (a shared_ptr, a string, a token) releases it twice. Under GCC such a lambda is rejected
// at compile time: capture by reference (the frame outlives the wait), or name the lambda first.
//   auto ready = [op] { return op->done; };
//   co_await Wait::Until(ready, token);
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

// Seen with GCC 12.2 (clang 14 destroys it once): the closure is duplicated in the frame without a
// constructor call and both copies are destroyed. Only lambdas and braced temporaries nested in the
// co_await are hit; the awaiter itself and tokens returned by a call are destroyed once.
#if defined(__GNUC__) && !defined(__clang__)
inline constexpr bool DOUBLE_DESTROYS_AWAIT_TEMPORARIES = true;
#else
inline constexpr bool DOUBLE_DESTROYS_AWAIT_TEMPORARIES = false;
#endif

// A condition passed as a temporary that owns something: the form the compiler destroys twice.
template <typename F>
concept OwningTemporaryCondition =
    DOUBLE_DESTROYS_AWAIT_TEMPORARIES && !std::is_lvalue_reference_v<F> &&
    !std::is_trivially_destructible_v<std::remove_cvref_t<F>> &&
    !std::is_same_v<std::remove_cvref_t<F>, std::function<bool()>> && std::is_invocable_r_v<bool, F&>;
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

    // Lambda owning its captures, written in the co_await: capture by reference or name it first
    // (see the top of this file).
    template <detail::OwningTemporaryCondition F>
    static detail::WaitAwaiter Until(F&& captureByReferenceOrNameTheLambda,
                                     CancellationToken token = {}) = delete;
    template <detail::OwningTemporaryCondition F>
    static detail::WaitAwaiter While(F&& captureByReferenceOrNameTheLambda,
                                     CancellationToken token = {}) = delete;
};

}  // namespace engine
