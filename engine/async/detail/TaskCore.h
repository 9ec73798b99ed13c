#pragma once
// Internals shared by Task, the waits and the scheduler. Game code uses Task.h and Wait.h.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/async/CancellationToken.h"

namespace engine {
class TaskScheduler;

namespace detail {

struct PromiseBase;

// Who owns a coroutine frame: a Task object (or the awaiting task's temporary). The machinery nulls
// `handle` when it destroys the frame itself (cancellation) and records why.
struct FrameOwner {
    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;
    bool canceled = false;
};

// A suspended task registered with the scheduler: a wait, a resumption or a deferred cancellation.
// It lives inside the awaiter, i.e. inside the suspended frame, and leaves the scheduler when destroyed.
struct WaitEntry {
    enum class Kind : std::uint8_t { NextFrame, Seconds, Until, While, Resume, Cancel };

    WaitEntry() = default;
    WaitEntry(const WaitEntry& o)
        : kind(o.kind), duration(o.duration), unscaled(o.unscaled), predicate(o.predicate), token(o.token) {}
    WaitEntry& operator=(const WaitEntry&) = delete;
    ~WaitEntry();

    Kind kind = Kind::NextFrame;
    double elapsed = 0;
    double duration = 0;
    bool unscaled = false;
    std::function<bool()> predicate;
    CancellationToken token;

    std::coroutine_handle<> handle;
    PromiseBase* promise = nullptr;
    std::int64_t frame = 0;
    std::exception_ptr error;
    bool childGone = false;  // the awaited task was cancelled and its frame destroyed
    CancellationRegistration registration;
    TaskScheduler* scheduler = nullptr;
    std::size_t index = 0;
};

struct PromiseBase {
    enum class State : std::uint8_t { Running, Succeeded, Faulted, Canceled };

    State state = State::Running;
    std::exception_ptr error;
    bool errorObserved = false;
    bool detached = false;   // started fire-and-forget: frees itself at the end
    bool suspended = false;  // parked at one of our suspension points
    bool orphaned = false;   // its owner let go while it ran: cancelled at its next suspension
    std::coroutine_handle<> self;
    FrameOwner* owner = nullptr;
    // The task awaiting this one, and where to schedule it when it survives our cancellation.
    std::coroutine_handle<> continuation;
    PromiseBase* parent = nullptr;
    bool parentSuppresses = false;
    WaitEntry* parentResume = nullptr;

    void unhandled_exception() noexcept {
        state = State::Faulted;
        error = std::current_exception();
    }
};

// Logs a failure nobody will observe.
void ReportUnobserved(std::exception_ptr error);
// Ends a suspended task and every task that awaits it, up to the first one that asked to see the
// cancellation (which is resumed on the next timer step) or the top. Frames are destroyed, never resumed.
void CancelChain(PromiseBase* leaf);
// Registers `entry` (already filled) for the frame `h` whose promise is `promise`: with the scheduler,
// and with its token. An entry whose token is already cancelled is cancelled on the next timer step.
void Suspend(WaitEntry& entry, std::coroutine_handle<> h, PromiseBase& promise);
void ScheduleCancel(WaitEntry& entry, std::coroutine_handle<> h, PromiseBase& promise);

// Final suspension: hand over to the awaiting task, free a detached frame, or park for the owner.
struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    template <typename P>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
        PromiseBase& p = h.promise();
        p.suspended = false;
        if (p.state == PromiseBase::State::Running) p.state = PromiseBase::State::Succeeded;
        if (p.continuation) {
            auto next = p.continuation;
            if (p.parent) p.parent->suspended = false;
            return next;
        }
        if (p.detached) {
            if (p.state == PromiseBase::State::Faulted) ReportUnobserved(p.error);
            h.destroy();
        }
        return std::noop_coroutine();
    }
    void await_resume() const noexcept {}
};

}  // namespace detail
}  // namespace engine
