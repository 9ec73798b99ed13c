#include "engine/tween/detail/TweenPool.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine::detail {

namespace {
bool UsesShapeParameters(Ease e) {
    return (e >= Ease::InElastic && e <= Ease::InOutBack) || e >= Ease::Flash;
}
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr int MAX_LOOPS_PER_STEP = 1000;
}  // namespace

static_assert(sizeof(TweenPool::Slot) == 128, "a pooled slot is two cache lines");

namespace {
// The eight state flags of a slot, read as one word by the step.
using Slot = TweenPool::Slot;
static_assert(std::endian::native == std::endian::little);
static_assert(offsetof(Slot, nested) == offsetof(Slot, alive) + 1 &&
              offsetof(Slot, paused) == offsetof(Slot, alive) + 2 &&
              offsetof(Slot, complete) == offsetof(Slot, alive) + 3 &&
              offsetof(Slot, started) == offsetof(Slot, alive) + 4 &&
              offsetof(Slot, unscaled) == offsetof(Slot, alive) + 5 &&
              offsetof(Slot, linked) == offsetof(Slot, alive) + 6 &&
              offsetof(Slot, waiting) == offsetof(Slot, alive) + 7);
constexpr std::uint64_t ALIVE_AND_STARTED = 1ull | (1ull << 32);
constexpr std::uint64_t UNSCALED_FLAG = 0xFFull << 40;
}  // namespace

TweenPool::~TweenPool() {
    // The engine is ending: callbacks would reach a half-destroyed world, so none run.
    tearingDown_ = true;
    for (auto& chunk : chunks_)
        for (std::uint32_t i = 0; i < CHUNK; ++i) {
            chunk[i].cold->linkSubscription.Reset();
            ClearSetter(chunk[i]);
        }
}

TweenPool::Slot* TweenPool::Resolve(std::uint32_t index, std::uint32_t generation) {
    if (generation == 0 || index >= PoolSize()) return nullptr;
    Slot& s = At(index);
    return (s.alive && s.generation == generation) ? &s : nullptr;
}

Tween TweenPool::Allocate(Kind kind, float duration) {
    if (free_.empty()) {
        auto base = static_cast<std::uint32_t>(chunks_.size() * CHUNK);
        chunks_.push_back(std::make_unique<Slot[]>(CHUNK));
        coldChunks_.push_back(std::make_unique<Cold[]>(CHUNK));
        for (std::uint32_t i = 0; i < CHUNK; ++i) chunks_.back()[i].cold = &coldChunks_.back()[i];
        for (std::uint32_t i = CHUNK; i-- > 0;) free_.push_back(base + i);
    }
    std::uint32_t index = free_.back();
    free_.pop_back();
    Slot& s = At(index);
    s.alive = true;
    s.kind = kind;
    s.duration = std::max(0.0f, duration);
    s.invDuration = s.duration > 0 ? 1.0 / s.duration : 0.0;
    s.ease = kind == Kind::Sequence ? Ease::Linear : Ease::Unset;
    s.createdFrame = Engine::CurrentOrNull() ? Time::frameCount() : frame_;
    if (!s.cold->inActive) {
        s.cold->inActive = true;
        active_.push_back(index);
    }
    activeDirty_ = true;
    return Tween(index, s.generation);
}

void TweenPool::SetSetter(Slot& s, const TweenSetterOps& ops, void* setter) {
    ClearSetter(s);
    Cold& c = *s.cold;
    c.setterOnHeap = ops.size > Slot::SETTER_STORAGE || ops.align > Slot::SETTER_ALIGN;
    if (c.setterOnHeap) {
        void* heap = ops.make(setter);
        std::memcpy(s.setter, &heap, sizeof heap);
        s.set = ops.callOnHeap;
    } else {
        ops.place(s.setter, setter);
        s.set = ops.call;
    }
    c.setterOps = &ops;
}

void TweenPool::ClearSetter(Slot& s) {
    Cold& c = *s.cold;
    if (!c.setterOps) return;
    const TweenSetterOps* ops = c.setterOps;
    c.setterOps = nullptr;
    s.set = nullptr;
    if (c.setterOnHeap) {
        void* heap;
        std::memcpy(&heap, s.setter, sizeof heap);
        ops->free(heap);
    } else {
        ops->destroy(s.setter);
    }
}

void TweenPool::Release(std::uint32_t index) {
    Slot& s = At(index);
    std::uint32_t generation = s.generation + 1;
    if (generation == 0) generation = 1;
    bool inActive = s.cold->inActive;
    // Handlers are cleared in place so the slot keeps its event storage for the next tween.
    s.cold->onStart.Clear();
    s.cold->onUpdate.Clear();
    s.cold->onStepComplete.Clear();
    s.cold->onComplete.Clear();
    s.cold->onKill.Clear();
    s.cold->callbacks.clear();
    s.cold->get = nullptr;
    ClearSetter(s);
    s.cold->custom = nullptr;
    s.cold->children.clear();
    s.cold->link.Reset();
    s.cold->linkSubscription.Reset();
    s.alive = s.nested = s.paused = s.complete = s.started = s.waiting = false;
    s.unscaled = s.cold->relative = s.linked = false;
    s.cold->autoKill = true;
    s.loopType = LoopType::Restart;
    s.cold->overshoot = Easing::DEFAULT_OVERSHOOT;
    s.cold->period = Easing::DEFAULT_PERIOD;
    s.loops = 1;
    s.completedLoops = 0;
    s.duration = s.cold->delay = s.cold->delayElapsed = s.position = s.cold->lastJoinStart = s.cold->seqTime =
        0;
    s.cold->seqLoop = 0;
    s.dims = 0;
    s.callbacks = 0;
    s.cold->target = nullptr;
    s.generation = generation;
    s.cold->inActive = inActive;
    free_.push_back(index);
}

void TweenPool::FlushReleases() {
    if (depth_ > 0 || stepping_) return;
    auto pending = std::move(toRelease_);
    toRelease_.clear();
    for (auto index : pending) Release(index);
}

bool TweenPool::Fire(std::uint32_t index, Event<TweenPool> Cold::*event, std::uint8_t bit) {
    Slot& s = At(index);
    if (!(s.callbacks & bit) || (s.cold->*event).Count() == 0) return true;
    std::uint32_t generation = s.generation, version = s.cold->version;
    ++depth_;
    (s.cold->*event).Raise();
    --depth_;
    return s.alive && s.generation == generation && s.cold->version == version;
}

void TweenPool::TakeStartValues(Slot& s) {
    if (s.kind != Kind::Value || !s.cold->get) return;
    s.cold->get(s.start);
    for (int i = 0; i < s.dims; ++i) {
        if (s.cold->relative) s.cold->end[i] = s.start[i] + s.cold->end[i];
        s.change[i] = s.cold->end[i] - s.start[i];
    }
}

double TweenPool::Length(const Slot& s) const {
    return s.loops < 0 ? INF : s.duration * s.loops;
}

bool TweenPool::Apply(std::uint32_t index, int loop, double localTime) {
    Slot& s = At(index);
    double t = s.duration > 0 ? localTime / s.duration : 1.0;
    bool backwards = s.loopType == LoopType::Yoyo && (loop % 2 == 1);
    float tt = static_cast<float>(backwards ? 1.0 - t : t);
    float e = Easing::Evaluate(s.ease, tt, s.cold->overshoot, s.cold->period);
    switch (s.kind) {
        case Kind::Value: {
            if (!s.set) return true;
            float k = s.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
            float v[4];
            for (int i = 0; i < s.dims; ++i) {
                // The ends are exact: a loop lands on its start or end value, not next to it.
                if (e == 0.0f)
                    v[i] = s.start[i] + s.change[i] * k;
                else if (e == 1.0f)
                    v[i] = s.cold->end[i] + s.change[i] * k;
                else
                    v[i] = s.start[i] + s.change[i] * (k + e);
            }
            s.set(s.setter, v);
            return true;
        }
        case Kind::Custom:
            if (s.cold->custom) s.cold->custom(e);
            return true;
        case Kind::Sequence: {
            if (loop != s.cold->seqLoop && s.loopType != LoopType::Yoyo) {
                // A new loop starts from the top: put everything back first.
                s.cold->seqLoop = loop;
                if (!ApplySequence(index, 0)) return false;
            }
            s.cold->seqLoop = loop;
            return ApplySequence(index, static_cast<double>(e) * s.duration);
        }
    }
    return true;
}

void TweenPool::Place(std::uint32_t index, double position) {
    Slot& c = At(index);
    double pos = std::max(0.0, position - c.cold->delay);
    c.complete = false;
    int loop = 0;
    if (c.duration > 0) {
        loop = static_cast<int>(std::floor(pos / c.duration));
        if (c.loops > 0 && loop >= c.loops) loop = c.loops - 1;
    }
    c.completedLoops = loop;
    c.position = pos;
    Apply(index, loop, pos - loop * c.duration);
}

bool TweenPool::ApplySequence(std::uint32_t index, double time) {
    Slot& seq = At(index);
    const std::uint32_t generation = seq.generation, version = seq.cold->version;
    const bool forward = time >= seq.cold->seqTime;
    seq.cold->seqTime = time;
    const std::size_t count = seq.cold->children.size();
    for (std::size_t n = 0; n < count; ++n) {
        std::size_t i = forward ? n : count - 1 - n;
        if (i >= seq.cold->children.size()) continue;
        Child child = seq.cold->children[i];
        Slot* c = Resolve(child.index, child.generation);
        if (!c) continue;
        double local = std::clamp(time - child.start, -1.0, child.length);
        if (!forward) {
            // Going back: later tweens first, so the earliest ones set the values last; no callbacks.
            if (c->started) Place(child.index, std::max(0.0, local));
            continue;
        }
        if (local < 0) continue;
        double pos = local - c->cold->delay;
        if (pos < 0) continue;
        c->cold->delayElapsed = c->cold->delay;
        c->waiting = false;
        if (!c->started) {
            TakeStartValues(*c);
            c->started = true;
            if (!Fire(child.index, &Cold::onStart, ON_START) && !Resolve(child.index, child.generation)) {
                if (!(seq.alive && seq.generation == generation && seq.cold->version == version))
                    return false;
                continue;
            }
        }
        GotoPosition(child.index, pos, true);
        if (!(seq.alive && seq.generation == generation && seq.cold->version == version)) return false;
    }
    return true;
}

bool TweenPool::GotoPosition(std::uint32_t index, double target, bool nested) {
    Slot& s = At(index);
    const std::uint32_t generation = s.generation, version = s.cold->version;
    auto same = [&] { return s.alive && s.generation == generation && s.cold->version == version; };
    const double full = Length(s);
    target = std::clamp(target, 0.0, full);
    if (s.complete && target >= full) return true;
    bool reachedEnd = s.loops >= 0 && target >= full;
    int loopsDone;
    if (s.duration <= 0)
        loopsDone = reachedEnd ? s.loops : s.completedLoops + 1;  // endless and instant: a loop a step
    else
        loopsDone = reachedEnd ? s.loops : static_cast<int>(std::floor(target / s.duration));
    if (loopsDone - s.completedLoops > MAX_LOOPS_PER_STEP) s.completedLoops = loopsDone - 1;
    // Finish every loop passed on the way (restart loops go through their end first).
    while (s.completedLoops < loopsDone) {
        if (!Apply(index, s.completedLoops, s.duration)) return false;
        ++s.completedLoops;
        if (!Fire(index, &Cold::onStepComplete, ON_STEP)) return false;
    }
    if (!reachedEnd && s.duration > 0 && !Apply(index, loopsDone, target - loopsDone * s.duration))
        return false;
    s.position = target;
    if (!Fire(index, &Cold::onUpdate, ON_UPDATE)) return false;
    if (!reachedEnd) return true;
    s.complete = true;
    if (!Fire(index, &Cold::onComplete, ON_COMPLETE)) return false;
    if (!nested && s.cold->autoKill) {
        Kill(s, index, false);
        return false;
    }
    return same();
}

[[gnu::always_inline]] inline bool TweenPool::StepFast(Slot& s, double dt) {
    if (!s.started || s.waiting) return false;
    return StepStarted(s, dt);
}

[[gnu::always_inline]] inline bool TweenPool::StepStarted(Slot& s, double dt) {
    if (s.kind != Kind::Value || s.duration <= 0 || (s.callbacks & (ON_UPDATE | ON_STEP)) || s.dims == 0 ||
        !s.set)
        return false;
    const double target = s.position + dt;
    const int loop = s.completedLoops;
    const double local = target - loop * s.duration;
    if (local >= s.duration) return false;  // a loop ends: the full path runs its callbacks
    s.position = target;
    const bool backwards = s.loopType == LoopType::Yoyo && (loop & 1);
    const double t = local * s.invDuration;
    const float tt = static_cast<float>(backwards ? 1.0 - t : t);
    float e;
    if (!(tt > 0.0f && tt < 1.0f) || !EvaluatePolynomialEase(s.ease, tt, e))
        e = UsesShapeParameters(s.ease) ? Easing::Evaluate(s.ease, tt, s.cold->overshoot, s.cold->period)
                                        : Easing::Evaluate(s.ease, tt);
    const float k = s.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    float v[4];
    if (s.dims == 1 && e != 0.0f && e != 1.0f) {
        v[0] = s.start[0] + s.change[0] * (k + e);
        s.set(s.setter, v);
        return true;
    }
    for (int i = 0; i < s.dims; ++i) v[i] = s.start[i] + s.change[i] * (k + e);
    if (e == 0.0f || e == 1.0f)
        for (int i = 0; i < s.dims; ++i) v[i] = (e == 0.0f ? s.start[i] : s.cold->end[i]) + s.change[i] * k;
    s.set(s.setter, v);
    return true;
}

bool TweenPool::Advance(std::uint32_t index, double dt, bool nested) {
    Slot& s = At(index);
    if (s.waiting) {
        s.cold->delayElapsed += dt;
        if (s.cold->delayElapsed < s.cold->delay) return true;
        dt = s.cold->delayElapsed - s.cold->delay;
        s.cold->delayElapsed = s.cold->delay;
        s.waiting = false;
    }
    if (!s.started) {
        TakeStartValues(s);
        s.started = true;
        if (!Fire(index, &Cold::onStart, ON_START)) return false;
    }
    return GotoPosition(index, s.position + dt, nested);
}

void TweenPool::Step(float deltaTime, float unscaledDeltaTime, std::int64_t frame) {
    frame_ = frame;
    stepping_ = true;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = active_[i];
        if (i + 32 < count) {
            const Slot* ahead = &At(active_[i + 32]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
        }
        Slot& s = At(index);
        // The common case decided with one load: alive and started, and no other state flag set but
        // `unscaled` (not nested, paused, complete, linked or waiting).
        std::uint64_t flags;
        std::memcpy(&flags, &s.alive, sizeof flags);
        if ((flags & ~UNSCALED_FLAG) == ALIVE_AND_STARTED) {
            const double dt = s.createdFrame == frame ? 0.0 : (s.unscaled ? unscaledDeltaTime : deltaTime);
            if (!StepStarted(s, dt)) Advance(index, dt, false);
            continue;
        }
        if (!s.alive || s.nested || s.paused || s.complete) continue;
        if (s.linked && !s.cold->link) {
            Kill(s, index, false);
            continue;
        }
        double dt = s.createdFrame == frame ? 0.0 : (s.unscaled ? unscaledDeltaTime : deltaTime);
        if (!StepFast(s, dt)) Advance(index, dt, false);
    }
    stepping_ = false;
    if (activeDirty_) Compact();
    FlushReleases();
}

void TweenPool::Compact() {
    activeDirty_ = false;
    std::size_t out = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        const std::uint32_t index = active_[i];
        Slot& s = At(index);
        if (s.alive && !s.nested) {
            active_[out++] = index;
        } else {
            s.cold->inActive = false;
        }
    }
    active_.resize(out);
}

void TweenPool::Kill(Slot& s, std::uint32_t index, bool complete) {
    if (!s.alive) return;
    const std::uint32_t generation = s.generation;
    if (complete && !s.complete && s.loops >= 0) {
        Complete(s, index);
        if (!Resolve(index, generation)) return;  // completing killed it (auto-kill or a callback)
    }
    s.alive = false;
    activeDirty_ = true;
    ++s.cold->version;
    s.cold->linkSubscription.Reset();
    for (std::size_t i = 0; i < s.cold->children.size(); ++i) {
        Child child = s.cold->children[i];
        if (Slot* c = Resolve(child.index, child.generation)) Kill(*c, child.index, false);
    }
    if (!tearingDown_ && s.cold->onKill.Count() > 0) {
        ++depth_;
        s.cold->onKill.Raise();
        --depth_;
    }
    toRelease_.push_back(index);
    FlushReleases();
}

void TweenPool::Complete(Slot& s, std::uint32_t index) {
    if (!s.alive || s.complete || s.loops < 0) return;
    const std::uint32_t generation = s.generation;
    ++s.cold->version;
    s.cold->delayElapsed = s.cold->delay;
    s.waiting = false;
    if (!s.started) {
        TakeStartValues(s);
        s.started = true;
        if (!Fire(index, &Cold::onStart, ON_START)) return;
    }
    if (!Resolve(index, generation)) return;
    GotoPosition(index, Length(s), s.nested);
}

void TweenPool::Rewind(Slot& s, std::uint32_t index, bool includeDelay) {
    ++s.cold->version;
    if (includeDelay) {
        s.cold->delayElapsed = 0;
        s.waiting = s.cold->delay > 0;
    }
    if (s.started) {
        if (s.kind == Kind::Sequence) {
            s.cold->seqLoop = 0;
            ApplySequence(index, 0);
        } else {
            Apply(index, 0, 0);
        }
    }
    s.position = 0;
    s.completedLoops = 0;
    s.complete = false;
    s.paused = true;
}

bool TweenPool::Nest(Slot& seq, std::uint32_t seqIndex, Tween child, double at) {
    Slot* c = Resolve(child.Index(), child.Generation());
    if (!c) {
        Log::Error("Sequence: a tween that is no longer active cannot be added");
        return false;
    }
    if (c == &seq || c->nested) {
        Log::Error("Sequence: a tween can belong to one sequence only, and not to itself");
        return false;
    }
    if (c->loops < 0) c->loops = 1;
    c->nested = true;
    activeDirty_ = true;
    c->paused = false;
    double length = c->cold->delay + c->duration * c->loops;
    seq.cold->children.push_back(Child{child.Index(), child.Generation(), at, length});
    seq.duration = std::max(seq.duration, at + length);
    seq.cold->lastJoinStart = at;
    return true;
}

int TweenPool::KillTarget(const void* target, bool complete) {
    int killed = 0;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count && i < active_.size(); ++i) {
        const std::uint32_t index = active_[i];
        Slot& s = At(index);
        if (!s.alive || s.nested || s.cold->target != target) continue;
        Kill(s, index, complete);
        ++killed;
    }
    return killed;
}

int TweenPool::KillAll(bool complete) {
    int killed = 0;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count && i < active_.size(); ++i) {
        const std::uint32_t index = active_[i];
        Slot& s = At(index);
        if (!s.alive || s.nested) continue;
        Kill(s, index, complete);
        ++killed;
    }
    return killed;
}

int TweenPool::ActiveCount() const {
    int n = 0;
    for (auto& chunk : chunks_)
        for (std::uint32_t i = 0; i < CHUNK; ++i)
            if (chunk[i].alive && !chunk[i].nested) ++n;
    return n;
}

}  // namespace engine::detail
