#include "engine/async/TaskScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/async/EngineService.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace detail {

WaitEntry::~WaitEntry() {
    if (scheduler) scheduler->Remove(this);
}

void ReportUnobserved(std::exception_ptr error) {
    std::string what = "unknown error";
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Unobserved task failure: " + what);
}

namespace {
bool g_tearingDown = false;

// The scheduler of the running engine, made on first use (waits may start before any frame ran).
TaskScheduler& Scheduler() {
    return TaskScheduler::Current();
}
}  // namespace

void CancelChain(PromiseBase* leaf) {
    PromiseBase* top = leaf;
    for (;;) {
        top->state = PromiseBase::State::Canceled;
        if (!top->parent) break;
        if (top->parentSuppresses && !g_tearingDown) break;
        top = top->parent;
    }
    PromiseBase* survivor = (top->parent && top->parentSuppresses && !g_tearingDown) ? top->parent : nullptr;
    WaitEntry* resume = survivor ? top->parentResume : nullptr;
    // Detach the survivor before the frame goes, so its awaiter no longer points into it.
    if (top->parent) {
        if (top->parentResume) top->parentResume->childGone = true;
        top->parent = nullptr;
        top->continuation = nullptr;
        top->parentResume = nullptr;
    }
    std::coroutine_handle<> frame = top->self;
    if (FrameOwner* owner = top->owner) {
        owner->handle = nullptr;
        owner->promise = nullptr;
        owner->canceled = true;
        top->owner = nullptr;
    }
    frame.destroy();  // destroys the frames it awaits, and their waits leave the scheduler
    if (resume) {
        resume->kind = WaitEntry::Kind::Resume;
        Scheduler().Add(resume);
    }
}

void Suspend(WaitEntry& entry, std::coroutine_handle<> h, PromiseBase& promise) {
    entry.handle = h;
    entry.promise = &promise;
    promise.suspended = true;
    if (promise.orphaned || entry.token.IsCancellationRequested()) {
        ScheduleCancel(entry, h, promise);
        return;
    }
    Scheduler().Add(&entry);
    if (entry.token.CanBeCanceled()) {
        WaitEntry* e = &entry;
        entry.registration = entry.token.Register([e] {
            if (e->scheduler) e->scheduler->Remove(e);
            CancelChain(e->promise);
        });
    }
}

void ScheduleCancel(WaitEntry& entry, std::coroutine_handle<> h, PromiseBase& promise) {
    entry.handle = h;
    entry.promise = &promise;
    entry.kind = WaitEntry::Kind::Cancel;
    promise.suspended = true;
    Scheduler().Add(&entry);
}

}  // namespace detail

// ---- waits

namespace {
detail::WaitAwaiter MakeWait(detail::WaitEntry::Kind kind, double duration, bool unscaled,
                             std::function<bool()> predicate, CancellationToken token) {
    detail::WaitAwaiter w;
    w.entry.kind = kind;
    w.entry.duration = duration;
    w.entry.unscaled = unscaled;
    w.entry.predicate = std::move(predicate);
    w.entry.token = std::move(token);
    return w;
}
}  // namespace

detail::WaitAwaiter Wait::NextFrame(CancellationToken token) {
    return MakeWait(detail::WaitEntry::Kind::NextFrame, 0, false, nullptr, std::move(token));
}

detail::WaitAwaiter Wait::Seconds(float seconds, bool unscaled, CancellationToken token) {
    return MakeWait(detail::WaitEntry::Kind::Seconds, seconds, unscaled, nullptr, std::move(token));
}

detail::WaitAwaiter Wait::Milliseconds(int milliseconds, bool unscaled, CancellationToken token) {
    return MakeWait(detail::WaitEntry::Kind::Seconds, milliseconds / 1000.0, unscaled, nullptr,
                    std::move(token));
}

detail::WaitAwaiter Wait::Until(std::function<bool()> condition, CancellationToken token) {
    return MakeWait(detail::WaitEntry::Kind::Until, 0, false, std::move(condition), std::move(token));
}

detail::WaitAwaiter Wait::While(std::function<bool()> condition, CancellationToken token) {
    return MakeWait(detail::WaitEntry::Kind::While, 0, false, std::move(condition), std::move(token));
}

// ---- scheduler

TaskScheduler& TaskScheduler::Current() {
    return EngineService<TaskScheduler>::Get();
}

TaskScheduler::~TaskScheduler() {
    // The engine is ending: destroy every task still waiting, without resuming anything.
    bool previous = detail::g_tearingDown;
    detail::g_tearingDown = true;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        detail::WaitEntry* e = entries_[i];
        if (!e) continue;
        Remove(e);
        e->registration.Reset();
        detail::CancelChain(e->promise);
    }
    detail::g_tearingDown = previous;
}

void TaskScheduler::Add(detail::WaitEntry* entry) {
    if (entry->scheduler) return;
    entry->scheduler = this;
    entry->index = entries_.size();
    entry->frame = Time::frameCount();
    entry->elapsed = 0;
    entries_.push_back(entry);
}

void TaskScheduler::Remove(detail::WaitEntry* entry) {
    if (entry->scheduler != this) return;
    if (entry->index < entries_.size() && entries_[entry->index] == entry) entries_[entry->index] = nullptr;
    entry->scheduler = nullptr;
}

std::size_t TaskScheduler::WaitingCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](auto* e) {
        return e && e->kind != detail::WaitEntry::Kind::Cancel;
    }));
}

void TaskScheduler::RunDeferredCancels() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        detail::WaitEntry* e = entries_[i];
        if (!e || e->kind != detail::WaitEntry::Kind::Cancel) continue;
        Remove(e);
        detail::CancelChain(e->promise);
    }
}

void TaskScheduler::OnSceneUnloading(Scene&) {
    RunDeferredCancels();
    Compact();
}

void TaskScheduler::OnTimers() {
    using Kind = detail::WaitEntry::Kind;
    const std::int64_t frame = Time::frameCount();
    const double scaled = Time::deltaTime();
    const double unscaled = Time::unscaledDeltaTime();
    stepping_ = true;
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::WaitEntry* e = entries_[i];
        if (!e) continue;
        bool ready = false;
        switch (e->kind) {
            case Kind::Cancel:
                Remove(e);
                detail::CancelChain(e->promise);
                continue;
            case Kind::Resume:
                ready = true;
                break;
            case Kind::NextFrame:
                ready = e->frame < frame;
                break;
            case Kind::Seconds:
                if (e->frame >= frame) break;
                e->elapsed += e->unscaled ? unscaled : scaled;
                ready = e->elapsed >= e->duration;
                break;
            case Kind::Until:
            case Kind::While:
                if (e->frame >= frame) break;
                try {
                    bool holds = e->predicate();
                    ready = e->kind == Kind::Until ? holds : !holds;
                } catch (...) {
                    e->error = std::current_exception();
                    ready = true;
                }
                break;
        }
        if (!ready) continue;
        Remove(e);
        e->registration.Reset();
        e->handle.resume();
    }
    stepping_ = false;
    Compact();
}

void TaskScheduler::Compact() {
    if (stepping_) return;
    std::size_t out = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i]) continue;
        entries_[i]->index = out;
        entries_[out++] = entries_[i];
    }
    entries_.resize(out);
}

}  // namespace engine
