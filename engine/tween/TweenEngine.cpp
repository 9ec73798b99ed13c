#include "engine/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/async/EngineService.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {
constexpr double INF = std::numeric_limits<double>::infinity();
constexpr int MAX_LOOPS_PER_STEP = 1000;
}  // namespace

TweenEngine::TweenEngine() = default;

TweenEngine::~TweenEngine() {
    // The engine is ending: callbacks would reach a half-destroyed world, so none run.
    tearingDown_ = true;
    for (auto& chunk : chunks_)
        for (std::uint32_t i = 0; i < CHUNK; ++i) chunk[i].linkSubscription.Reset();
}

TweenEngine& TweenEngine::Current() {
    return EngineService<TweenEngine>::Get();
}

TweenEngine* TweenEngine::Find() {
    return EngineService<TweenEngine>::Find();
}

void TweenEngine::OnTimers() {
    Step(Time::deltaTime(), Time::unscaledDeltaTime(), Time::frameCount());
}

TweenEngine::Slot* TweenEngine::Resolve(std::uint32_t index, std::uint32_t generation) {
    if (generation == 0 || index >= PoolSize()) return nullptr;
    Slot& s = At(index);
    return (s.alive && s.generation == generation) ? &s : nullptr;
}

Tween TweenEngine::Allocate(Kind kind, float duration) {
    if (free_.empty()) {
        auto base = static_cast<std::uint32_t>(chunks_.size() * CHUNK);
        chunks_.push_back(std::make_unique<Slot[]>(CHUNK));
        for (std::uint32_t i = CHUNK; i-- > 0;) free_.push_back(base + i);
    }
    std::uint32_t index = free_.back();
    free_.pop_back();
    Slot& s = At(index);
    s.alive = true;
    s.kind = kind;
    s.duration = std::max(0.0f, duration);
    s.ease = kind == Kind::Sequence ? Ease::Linear : Ease::Unset;
    s.createdFrame = Engine::CurrentOrNull() ? Time::frameCount() : frame_;
    if (!s.inActive) {
        s.inActive = true;
        active_.push_back(index);
    }
    return Tween(index, s.generation);
}

void TweenEngine::Release(std::uint32_t index) {
    Slot& s = At(index);
    std::uint32_t generation = s.generation + 1;
    if (generation == 0) generation = 1;
    bool inActive = s.inActive;
    // Handlers are cleared in place so the slot keeps its event storage for the next tween.
    s.onStart.Clear();
    s.onUpdate.Clear();
    s.onStepComplete.Clear();
    s.onComplete.Clear();
    s.onKill.Clear();
    s.get = nullptr;
    s.set = nullptr;
    s.custom = nullptr;
    s.children.clear();
    s.link.Reset();
    s.linkSubscription.Reset();
    s.alive = s.nested = s.paused = s.complete = s.started = false;
    s.unscaled = s.relative = s.linked = false;
    s.autoKill = true;
    s.loopType = LoopType::Restart;
    s.overshoot = Easing::DEFAULT_OVERSHOOT;
    s.period = Easing::DEFAULT_PERIOD;
    s.loops = 1;
    s.completedLoops = 0;
    s.duration = s.delay = s.delayElapsed = s.position = s.lastJoinStart = s.seqTime = 0;
    s.seqLoop = 0;
    s.dims = 0;
    s.target = nullptr;
    s.generation = generation;
    s.inActive = inActive;
    free_.push_back(index);
}

void TweenEngine::FlushReleases() {
    if (depth_ > 0 || stepping_) return;
    auto pending = std::move(toRelease_);
    toRelease_.clear();
    for (auto index : pending) Release(index);
}

bool TweenEngine::Fire(std::uint32_t index, Event<> Slot::*event) {
    Slot& s = At(index);
    if ((s.*event).Count() == 0) return true;
    std::uint32_t generation = s.generation, version = s.version;
    ++depth_;
    (s.*event).Invoke();
    --depth_;
    return s.alive && s.generation == generation && s.version == version;
}

void TweenEngine::TakeStartValues(Slot& s) {
    if (s.kind != Kind::Value || !s.get) return;
    s.get(s.start);
    for (int i = 0; i < s.dims; ++i) {
        if (s.relative) s.end[i] = s.start[i] + s.end[i];
        s.change[i] = s.end[i] - s.start[i];
    }
}

double TweenEngine::Length(const Slot& s) const {
    return s.loops < 0 ? INF : s.duration * s.loops;
}

bool TweenEngine::Apply(std::uint32_t index, int loop, double localTime) {
    Slot& s = At(index);
    double t = s.duration > 0 ? localTime / s.duration : 1.0;
    bool backwards = s.loopType == LoopType::Yoyo && (loop % 2 == 1);
    float tt = static_cast<float>(backwards ? 1.0 - t : t);
    float e = Easing::Evaluate(s.ease, tt, s.overshoot, s.period);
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
                    v[i] = s.end[i] + s.change[i] * k;
                else
                    v[i] = s.start[i] + s.change[i] * (k + e);
            }
            s.set(v);
            return true;
        }
        case Kind::Custom:
            if (s.custom) s.custom(e);
            return true;
        case Kind::Sequence: {
            if (loop != s.seqLoop && s.loopType != LoopType::Yoyo) {
                // A new loop starts from the top: put everything back first.
                s.seqLoop = loop;
                if (!ApplySequence(index, 0)) return false;
            }
            s.seqLoop = loop;
            return ApplySequence(index, static_cast<double>(e) * s.duration);
        }
    }
    return true;
}

void TweenEngine::Place(std::uint32_t index, double position) {
    Slot& c = At(index);
    double pos = std::max(0.0, position - c.delay);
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

bool TweenEngine::ApplySequence(std::uint32_t index, double time) {
    Slot& seq = At(index);
    const std::uint32_t generation = seq.generation, version = seq.version;
    const bool forward = time >= seq.seqTime;
    seq.seqTime = time;
    const std::size_t count = seq.children.size();
    for (std::size_t n = 0; n < count; ++n) {
        std::size_t i = forward ? n : count - 1 - n;
        if (i >= seq.children.size()) continue;
        Child child = seq.children[i];
        Slot* c = Resolve(child.index, child.generation);
        if (!c) continue;
        double local = std::clamp(time - child.start, -1.0, child.length);
        if (!forward) {
            // Going back: later tweens first, so the earliest ones set the values last; no callbacks.
            if (c->started) Place(child.index, std::max(0.0, local));
            continue;
        }
        if (local < 0) continue;
        double pos = local - c->delay;
        if (pos < 0) continue;
        c->delayElapsed = c->delay;
        if (!c->started) {
            TakeStartValues(*c);
            c->started = true;
            if (!Fire(child.index, &Slot::onStart) && !Resolve(child.index, child.generation)) {
                if (!(seq.alive && seq.generation == generation && seq.version == version)) return false;
                continue;
            }
        }
        GotoPosition(child.index, pos, true);
        if (!(seq.alive && seq.generation == generation && seq.version == version)) return false;
    }
    return true;
}

bool TweenEngine::GotoPosition(std::uint32_t index, double target, bool nested) {
    Slot& s = At(index);
    const std::uint32_t generation = s.generation, version = s.version;
    auto same = [&] { return s.alive && s.generation == generation && s.version == version; };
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
        if (!Fire(index, &Slot::onStepComplete)) return false;
    }
    if (!reachedEnd && s.duration > 0 && !Apply(index, loopsDone, target - loopsDone * s.duration))
        return false;
    s.position = target;
    if (!Fire(index, &Slot::onUpdate)) return false;
    if (!reachedEnd) return true;
    s.complete = true;
    if (!Fire(index, &Slot::onComplete)) return false;
    if (!nested && s.autoKill) {
        Kill(s, index, false);
        return false;
    }
    return same();
}

bool TweenEngine::Advance(std::uint32_t index, double dt, bool nested) {
    Slot& s = At(index);
    if (s.delayElapsed < s.delay) {
        s.delayElapsed += dt;
        if (s.delayElapsed < s.delay) return true;
        dt = s.delayElapsed - s.delay;
        s.delayElapsed = s.delay;
    }
    if (!s.started) {
        TakeStartValues(s);
        s.started = true;
        if (!Fire(index, &Slot::onStart)) return false;
    }
    return GotoPosition(index, s.position + dt, nested);
}

void TweenEngine::Step(float deltaTime, float unscaledDeltaTime, std::int64_t frame) {
    frame_ = frame;
    stepping_ = true;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t index = active_[i];
        Slot& s = At(index);
        if (!s.alive || s.nested || s.paused || s.complete) continue;
        if (s.linked && !s.link) {
            Kill(s, index, false);
            continue;
        }
        double dt = s.createdFrame == frame ? 0.0 : (s.unscaled ? unscaledDeltaTime : deltaTime);
        Advance(index, dt, false);
    }
    stepping_ = false;
    std::size_t out = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        const std::uint32_t index = active_[i];
        Slot& s = At(index);
        if (s.alive && !s.nested) {
            active_[out++] = index;
        } else {
            s.inActive = false;
        }
    }
    active_.resize(out);
    FlushReleases();
}

void TweenEngine::Kill(Slot& s, std::uint32_t index, bool complete) {
    if (!s.alive) return;
    const std::uint32_t generation = s.generation;
    if (complete && !s.complete && s.loops >= 0) {
        Complete(s, index);
        if (!Resolve(index, generation)) return;  // completing killed it (auto-kill or a callback)
    }
    s.alive = false;
    ++s.version;
    s.linkSubscription.Reset();
    for (std::size_t i = 0; i < s.children.size(); ++i) {
        Child child = s.children[i];
        if (Slot* c = Resolve(child.index, child.generation)) Kill(*c, child.index, false);
    }
    if (!tearingDown_ && s.onKill.Count() > 0) {
        ++depth_;
        s.onKill.Invoke();
        --depth_;
    }
    toRelease_.push_back(index);
    FlushReleases();
}

void TweenEngine::Complete(Slot& s, std::uint32_t index) {
    if (!s.alive || s.complete || s.loops < 0) return;
    const std::uint32_t generation = s.generation;
    ++s.version;
    s.delayElapsed = s.delay;
    if (!s.started) {
        TakeStartValues(s);
        s.started = true;
        if (!Fire(index, &Slot::onStart)) return;
    }
    if (!Resolve(index, generation)) return;
    GotoPosition(index, Length(s), s.nested);
}

void TweenEngine::Rewind(Slot& s, std::uint32_t index, bool includeDelay) {
    ++s.version;
    if (includeDelay) s.delayElapsed = 0;
    if (s.started) {
        if (s.kind == Kind::Sequence) {
            s.seqLoop = 0;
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

bool TweenEngine::Nest(Slot& seq, std::uint32_t seqIndex, Tween child, double at) {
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
    c->paused = false;
    double length = c->delay + c->duration * c->loops;
    seq.children.push_back(Child{child.Index(), child.Generation(), at, length});
    seq.duration = std::max(seq.duration, at + length);
    seq.lastJoinStart = at;
    return true;
}

int TweenEngine::KillTarget(const void* target, bool complete) {
    int killed = 0;
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count && i < active_.size(); ++i) {
        const std::uint32_t index = active_[i];
        Slot& s = At(index);
        if (!s.alive || s.nested || s.target != target) continue;
        Kill(s, index, complete);
        ++killed;
    }
    return killed;
}

int TweenEngine::KillAll(bool complete) {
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

int TweenEngine::ActiveCount() const {
    int n = 0;
    for (auto& chunk : chunks_)
        for (std::uint32_t i = 0; i < CHUNK; ++i)
            if (chunk[i].alive && !chunk[i].nested) ++n;
    return n;
}

}  // namespace engine
