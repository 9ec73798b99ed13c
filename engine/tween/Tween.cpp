#include "engine/tween/Tween.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/detail/TweenPool.h"

namespace engine {

namespace {
using detail::TweenPool;

// The pool of the running engine's tween engine, or null when there is none (any more).
TweenPool* FindPool() {
    TweenEngine* engine = TweenEngine::Find();
    return engine ? &engine->Pool() : nullptr;
}
TweenPool& CurrentPool() {
    return TweenEngine::Current().Pool();
}
// The live slot of a handle, or null (dead handle, or no tween engine any more).
TweenPool::Slot* Live(std::uint32_t index, std::uint32_t generation) {
    if (generation == 0) return nullptr;
    TweenPool* pool = FindPool();
    return pool ? pool->Resolve(index, generation) : nullptr;
}
}  // namespace

Tween Tween::CreateValue(int dims, const float* end, float duration, std::function<void(float*)> get,
                         const detail::TweenSetterOps& ops, void* setter) {
    auto& pool = CurrentPool();
    Tween t = pool.Allocate(TweenPool::Kind::Value, duration);
    auto* s = pool.Resolve(t.index_, t.generation_);
    s->dims = static_cast<std::uint8_t>(dims);
    for (int i = 0; i < 4; ++i) s->cold->end[i] = end[i];
    s->cold->get = std::move(get);
    pool.SetSetter(*s, ops, setter);
    return t;
}

Tween Tween::Virtual(float from, float to, float duration, std::function<void(float)> onValue) {
    float end[4] = {to, 0, 0, 0};
    return CreateValueWith(
        1, end, duration, [from](float* out) { out[0] = from; },
        [f = std::move(onValue)](const float* v) {
            if (f) f(v[0]);
        });
}

Tween Tween::Custom(float duration, std::function<void(float)> apply) {
    auto& pool = CurrentPool();
    Tween t = pool.Allocate(TweenPool::Kind::Custom, duration);
    pool.Resolve(t.index_, t.generation_)->cold->custom = std::move(apply);
    return t;
}

int Tween::KillTarget(const void* target, bool complete) {
    TweenPool* pool = FindPool();
    return pool ? pool->KillTarget(target, complete) : 0;
}

int Tween::KillAll(bool complete) {
    TweenPool* pool = FindPool();
    return pool ? pool->KillAll(complete) : 0;
}

int Tween::ActiveCount() {
    TweenPool* pool = FindPool();
    return pool ? pool->ActiveCount() : 0;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* s = Live(index_, generation_)) s->ease = ease;
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    if (auto* s = Live(index_, generation_)) {
        s->ease = ease;
        s->cold->overshoot = overshoot;
        s->cold->period = period;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto* s = Live(index_, generation_)) {
        s->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        if (s->nested && s->loops < 0) s->loops = 1;
        s->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto* s = Live(index_, generation_)) {
        s->cold->delay = seconds > 0 ? seconds : 0;
        s->waiting = s->cold->delayElapsed < s->cold->delay;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    if (auto* s = Live(index_, generation_)) s->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetLink(const SceneObject& object) {
    auto* s = Live(index_, generation_);
    if (!s) return *this;
    s->cold->link.Reset(const_cast<SceneObject*>(&object));
    s->linked = true;
    const std::uint32_t index = index_, generation = generation_;
    s->cold->linkSubscription = object.OnDestroying.Subscribe([index, generation] {
        if (TweenPool* pool = FindPool())
            if (auto* slot = pool->Resolve(index, generation)) pool->Kill(*slot, index, false);
    });
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    if (auto* s = Live(index_, generation_)) s->cold->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (auto* s = Live(index_, generation_)) s->cold->target = target;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (auto* s = Live(index_, generation_)) s->cold->relative = relative;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto* s = Live(index_, generation_)) {
        s->cold->callbacks.push_back(s->cold->onStart.Subscribe(std::move(callback)));
        s->callbacks |= TweenPool::ON_START;
    }
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto* s = Live(index_, generation_)) {
        s->cold->callbacks.push_back(s->cold->onUpdate.Subscribe(std::move(callback)));
        s->callbacks |= TweenPool::ON_UPDATE;
    }
    return *this;
}
Tween& Tween::OnStepComplete(std::function<void()> callback) {
    if (auto* s = Live(index_, generation_)) {
        s->cold->callbacks.push_back(s->cold->onStepComplete.Subscribe(std::move(callback)));
        s->callbacks |= TweenPool::ON_STEP;
    }
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto* s = Live(index_, generation_)) {
        s->cold->callbacks.push_back(s->cold->onComplete.Subscribe(std::move(callback)));
        s->callbacks |= TweenPool::ON_COMPLETE;
    }
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (auto* s = Live(index_, generation_)) {
        s->cold->callbacks.push_back(s->cold->onKill.Subscribe(std::move(callback)));
        s->callbacks |= TweenPool::ON_KILL;
    }
    return *this;
}

Subscription Tween::SubscribeKill(std::function<void()> callback) {
    auto* s = Live(index_, generation_);
    if (!s) return {};
    s->callbacks |= TweenPool::ON_KILL;
    return s->cold->onKill.Subscribe(std::move(callback));
}

void Tween::Kill(bool complete) {
    if (auto* s = Live(index_, generation_)) FindPool()->Kill(*s, index_, complete);
}

void Tween::Complete() {
    if (auto* s = Live(index_, generation_)) FindPool()->Complete(*s, index_);
}

void Tween::Rewind(bool includeDelay) {
    if (auto* s = Live(index_, generation_)) FindPool()->Rewind(*s, index_, includeDelay);
}

void Tween::Restart(bool includeDelay) {
    if (auto* s = Live(index_, generation_)) {
        FindPool()->Rewind(*s, index_, includeDelay);
        s->paused = false;
    }
}

void Tween::Pause() {
    if (auto* s = Live(index_, generation_)) {
        s->paused = true;
        ++s->cold->version;
    }
}

void Tween::Play() {
    if (auto* s = Live(index_, generation_)) s->paused = false;
}

bool Tween::IsActive() const {
    return Live(index_, generation_) != nullptr;
}

bool Tween::IsPlaying() const {
    auto* s = Live(index_, generation_);
    return s && !s->paused && !s->complete;
}

bool Tween::IsComplete() const {
    auto* s = Live(index_, generation_);
    return s && s->complete;
}

float Tween::Duration(bool includeLoops) const {
    auto* s = Live(index_, generation_);
    if (!s) return 0;
    if (!includeLoops) return static_cast<float>(s->duration);
    return s->loops < 0 ? -1.0f : static_cast<float>(s->duration * s->loops);
}

float Tween::Elapsed(bool includeLoops) const {
    auto* s = Live(index_, generation_);
    if (!s) return 0;
    if (includeLoops || s->duration <= 0) return static_cast<float>(s->position);
    return static_cast<float>(s->position - s->completedLoops * s->duration);
}

int Tween::CompletedLoops() const {
    auto* s = Live(index_, generation_);
    return s ? s->completedLoops : 0;
}

}  // namespace engine
