#include "engine/tween/Sequence.h"

#include "engine/tween/TweenEngine.h"
#include "engine/tween/detail/TweenPool.h"

namespace engine {

Sequence Sequence::Create() {
    Tween t = TweenEngine::Current().Pool().Allocate(detail::TweenPool::Kind::Sequence, 0);
    return Sequence(t.Index(), t.Generation());
}

Sequence Sequence::Parallel(std::initializer_list<Tween> tweens) {
    Sequence s = Create();
    for (const Tween& t : tweens) s.Insert(0, t);
    return s;
}

Sequence& Sequence::Append(Tween tween) {
    auto& pool = TweenEngine::Current().Pool();
    if (auto* s = pool.Resolve(Index(), Generation())) pool.Nest(*s, Index(), tween, s->duration);
    return *this;
}

Sequence& Sequence::Join(Tween tween) {
    auto& pool = TweenEngine::Current().Pool();
    if (auto* s = pool.Resolve(Index(), Generation()))
        pool.Nest(*s, Index(), tween, s->cold->lastJoinStart);
    return *this;
}

Sequence& Sequence::Insert(float time, Tween tween) {
    auto& pool = TweenEngine::Current().Pool();
    if (auto* s = pool.Resolve(Index(), Generation())) pool.Nest(*s, Index(), tween, time < 0 ? 0 : time);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    auto& pool = TweenEngine::Current().Pool();
    if (auto* s = pool.Resolve(Index(), Generation())) {
        if (seconds > 0) s->duration += seconds;
        s->cold->lastJoinStart = s->duration;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto& pool = TweenEngine::Current().Pool();
    if (auto* s = pool.Resolve(Index(), Generation()))
        InsertCallback(static_cast<float>(s->duration), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    auto& pool = TweenEngine::Current().Pool();
    auto* s = pool.Resolve(Index(), Generation());
    if (!s) return *this;
    double join = s->cold->lastJoinStart;
    Tween marker = pool.Allocate(detail::TweenPool::Kind::Custom, 0);
    marker.OnComplete(std::move(callback));
    pool.Nest(*pool.Resolve(Index(), Generation()), Index(), marker, time < 0 ? 0 : time);
    pool.Resolve(Index(), Generation())->cold->lastJoinStart = join;  // a callback is not something to join
    return *this;
}

}  // namespace engine
