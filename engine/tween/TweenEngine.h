#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/Engine.h"

namespace engine {

namespace detail {
class TweenPool;
}

// Steps every running tween once per frame at the timer step, after tasks. Tweens live in pooled
// slots, grown in chunks, reused after a kill and never moved, so creating and killing tweens does
// not allocate per frame once the pool is warm; a Tween handle names a slot and the generation of the
// tween in it. One per engine, made on first use.
class TweenEngine : public EngineSystem {
  public:
    static constexpr int ORDER = 200;

    TweenEngine();
    ~TweenEngine() override;
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    static TweenEngine& Current();
    static TweenEngine* Find();

    int Order() const override { return ORDER; }
    void OnTimers() override;
    // One step with explicit deltas (benchmarks, tools). `frame` tells tweens made during this
    // frame's earlier steps to start at zero time.
    void Step(float deltaTime, float unscaledDeltaTime, std::int64_t frame);

    // Tweens alive and not nested in a sequence.
    int ActiveCount() const;
    // Slots in the pool, in use or free.
    std::size_t PoolSize() const;

    // The storage behind the handles, for Tween and Sequence (its type is private to engine/tween).
    detail::TweenPool& Pool() { return *pool_; }

  private:
    std::unique_ptr<detail::TweenPool> pool_;
};

}  // namespace engine
