#pragma once
// Coroutine tasks on the main thread.
//
//   engine::Task<> Blink(engine::CancellationToken token) {
//       co_await engine::Wait::Seconds(0.5f, /*unscaled*/ false, token);
//       ...
//   }
//   Blink(engine::GetCancellationTokenOnDestroy(*this)).Forget();
//
// A task starts running when called, up to its first wait. Await it from another task
// (`co_await Child()`), or start it fire-and-forget with Forget(). When a wait's token is cancelled
// the task ends quietly there: its frame is destroyed without running anything after the wait, and
// so is every task awaiting it, unless an awaiter asked to see it (`co_await t.SuppressCancellation()`),
// which then resumes on the next timer step. Other failures (exceptions) reach the awaiter; a
// fire-and-forget task that fails logs the error.
#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/detail/TaskCore.h"

namespace engine {

template <typename T = void>
class Task;

namespace detail {

template <typename T>
struct TaskPromise;

// Awaits a child task from a parent task; with `suppress` the parent learns of a cancellation
// instead of sharing it.
template <typename T, bool Suppress>
struct TaskAwaiter {
    FrameOwner* target;
    PromiseBase* me = nullptr;
    WaitEntry entry;

    explicit TaskAwaiter(FrameOwner* t) : target(t) {}
    TaskAwaiter(const TaskAwaiter& o) : target(o.target), entry(o.entry) {}
    ~TaskAwaiter() {
        // The parent goes away while the child lives on (the child is owned elsewhere): let go of it.
        if (me && !entry.childGone && target->handle && target->promise && target->promise->parent == me) {
            target->promise->parent = nullptr;
            target->promise->continuation = nullptr;
            target->promise->parentResume = nullptr;
        }
    }

    bool Done() const {
        return entry.childGone || !target->handle || target->promise->state != PromiseBase::State::Running;
    }
    bool CanceledChild() const {
        if (entry.childGone) return true;
        return !target->handle ? target->canceled : target->promise->state == PromiseBase::State::Canceled;
    }

    bool await_ready() const noexcept {
        if (!Done()) return false;
        return Suppress || !CanceledChild();
    }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) {
        me = &h.promise();
        if (Done() || me->orphaned) {  // a cancelled child cancels us too
            ScheduleCancel(entry, h, *me);
            return;
        }
        PromiseBase* child = target->promise;
        child->continuation = h;
        child->parent = me;
        child->parentSuppresses = Suppress;
        child->parentResume = &entry;
        entry.handle = h;
        entry.promise = me;
        me->suspended = true;
    }

    // Rethrows the child's failure; returns its value (or, suppressing, whether it was cancelled).
    auto await_resume() {
        if (me) me->suspended = false;
        if (!entry.childGone && target->handle && target->promise->parent == me) {
            target->promise->parent = nullptr;
            target->promise->continuation = nullptr;
            target->promise->parentResume = nullptr;
        }
        bool canceled = CanceledChild();
        if (!canceled && !target->handle) {  // an empty Task: nothing ran
            if constexpr (Suppress && std::is_void_v<T>) {
                return false;
            } else if constexpr (!std::is_void_v<T>) {
                throw std::logic_error("awaiting an empty Task");
            } else {
                return;
            }
        }
        if (!canceled && target->promise->state == PromiseBase::State::Faulted) {
            target->promise->errorObserved = true;
            std::rethrow_exception(target->promise->error);
        }
        if constexpr (Suppress) {
            if constexpr (std::is_void_v<T>) {
                return canceled;
            } else {
                if (canceled) return std::optional<T>{};
                return std::optional<T>{std::move(*static_cast<TaskPromise<T>*>(target->promise)->value)};
            }
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*static_cast<TaskPromise<T>*>(target->promise)->value);
        }
    }
};

template <typename T>
struct TaskPromiseValue : PromiseBase {
    std::optional<T> value;
    template <typename U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};
template <>
struct TaskPromiseValue<void> : PromiseBase {
    void return_void() noexcept {}
};

template <typename T>
struct TaskPromise : TaskPromiseValue<T> {
    Task<T> get_return_object() noexcept;
    std::suspend_never initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
};

}  // namespace detail

template <typename T>
class Task {
  public:
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    Task(Task&& other) noexcept { MoveFrom(other); }
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            MoveFrom(other);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    // Destroys a suspended frame (and the tasks it awaits); an awaiting task learns of it as a
    // cancellation.
    ~Task() { Release(); }

    bool IsValid() const { return owner_.handle || owner_.canceled; }
    bool IsCompleted() const { return !owner_.handle ? owner_.canceled : Promise().state != State::Running; }
    bool IsSucceeded() const { return owner_.handle && Promise().state == State::Succeeded; }
    bool IsCanceled() const { return !owner_.handle ? owner_.canceled : Promise().state == State::Canceled; }
    bool IsFaulted() const { return owner_.handle && Promise().state == State::Faulted; }

    // Lets the task run on by itself; a failure is logged. The Task object becomes empty.
    void Forget() {
        if (!owner_.handle) {
            owner_.canceled = false;
            return;
        }
        auto& p = Promise();
        auto h = owner_.handle;
        owner_.handle = nullptr;
        owner_.promise = nullptr;
        p.owner = nullptr;
        if (p.state != State::Running) {
            if (p.state == State::Faulted && !p.errorObserved) detail::ReportUnobserved(p.error);
            h.destroy();
            return;
        }
        p.detached = true;
    }

    // Awaitable that does not share a cancellation: yields `bool canceled` (void tasks) or
    // `std::optional<T>` (empty when cancelled).
    detail::TaskAwaiter<T, true> SuppressCancellation() & { return detail::TaskAwaiter<T, true>(&owner_); }
    detail::TaskAwaiter<T, true> SuppressCancellation() && { return detail::TaskAwaiter<T, true>(&owner_); }
    detail::TaskAwaiter<T, false> operator co_await() & { return detail::TaskAwaiter<T, false>(&owner_); }
    detail::TaskAwaiter<T, false> operator co_await() && { return detail::TaskAwaiter<T, false>(&owner_); }

  private:
    using State = detail::PromiseBase::State;
    friend struct detail::TaskPromise<T>;
    explicit Task(std::coroutine_handle<promise_type> h) {
        owner_.handle = h;
        owner_.promise = &h.promise();
        h.promise().owner = &owner_;
        h.promise().self = h;
    }
    detail::PromiseBase& Promise() const { return *owner_.promise; }
    void MoveFrom(Task& other) {
        owner_ = other.owner_;
        other.owner_ = {};
        if (owner_.handle) owner_.promise->owner = &owner_;
    }
    void Release() {
        if (!owner_.handle) return;
        auto& p = Promise();
        if (p.state != State::Running) {
            if (p.state == State::Faulted && !p.errorObserved) detail::ReportUnobserved(p.error);
            auto h = owner_.handle;
            owner_ = {};
            h.destroy();
            return;
        }
        if (!p.suspended) {
            // Running right now (it released its own owner): it is cancelled at its next suspension.
            p.owner = nullptr;
            p.orphaned = true;
            p.detached = true;
            owner_ = {};
            return;
        }
        if (p.parent) {
            // Someone awaits it: they see it cancelled.
            detail::CancelChain(&p);
            if (!owner_.handle) {
                owner_ = {};
                return;
            }
        }
        auto h = owner_.handle;
        p.owner = nullptr;
        owner_ = {};
        h.destroy();
    }

    detail::FrameOwner owner_;
};

namespace detail {
template <typename T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
}  // namespace detail

}  // namespace engine
