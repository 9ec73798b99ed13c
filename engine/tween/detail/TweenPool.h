#pragma once
// The tween engine's storage and step; private to engine/tween (the public model is Tween, Sequence
// and TweenEngine). Slots are grown in chunks, reused after a kill and never moved; a Tween handle is
// a slot index plus the generation of the tween in it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/detail/TweenValue.h"

namespace engine {
class SceneObject;
}

namespace engine::detail {

class TweenPool {
  public:
    static constexpr std::uint32_t CHUNK = 256;

    TweenPool() = default;
    ~TweenPool();
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    struct Child {
        std::uint32_t index;
        std::uint32_t generation;
        double start;   // on the sequence's timeline
        double length;  // its delay plus all its loops
    };
    enum class Kind : std::uint8_t { Value, Custom, Sequence };
    // Callback kinds present on a slot, so the step skips empty events without touching them.
    enum CallbackBits : std::uint8_t {
        ON_START = 1,
        ON_UPDATE = 2,
        ON_STEP = 4,
        ON_COMPLETE = 8,
        ON_KILL = 16
    };
    struct Cold;
    // Two cache lines: the first holds what every step reads to decide, the second the values and
    // the setter. Everything else lives in the cold block.
    struct alignas(64) Slot {
        std::uint32_t generation = 1;
        bool alive = false;
        bool nested = false;
        bool paused = false;
        bool complete = false;
        bool started = false;  // start values taken
        bool unscaled = false;
        bool linked = false;
        bool waiting = false;  // its start delay has not passed yet
        Kind kind = Kind::Value;
        LoopType loopType = LoopType::Restart;
        Ease ease = Ease::Unset;
        std::uint8_t dims = 0;
        std::uint8_t callbacks = 0;
        int loops = 1;
        int completedLoops = 0;
        std::int64_t createdFrame = 0;
        double duration = 0;
        double invDuration = 0;  // value tweens: 1 / duration (0 when instant)
        double position = 0;     // time played over all loops, delay excluded
        float start[4] = {0, 0, 0, 0};
        float change[4] = {0, 0, 0, 0};
        // Value tweens: called with `setter`, where the setter lives (or, when too large, a pointer to
        // it on the heap).
        void (*set)(void* setter, const float* values) = nullptr;
        Cold* cold = nullptr;
        static constexpr std::size_t SETTER_STORAGE = 16, SETTER_ALIGN = 16;
        alignas(SETTER_ALIGN) unsigned char setter[SETTER_STORAGE];
    };
    struct Cold {
        bool autoKill = true;
        bool relative = false;
        bool inActive = false;      // listed in the active list (possibly stale until compaction)
        std::uint32_t version = 0;  // bumped by every control call: a callback changed the plan
        float overshoot = Easing::DEFAULT_OVERSHOOT;
        float period = Easing::DEFAULT_PERIOD;
        double delay = 0;
        double delayElapsed = 0;
        float end[4] = {0, 0, 0, 0};
        std::function<void(float*)> get;
        const TweenSetterOps* setterOps = nullptr;
        bool setterOnHeap = false;
        std::function<void(float)> custom;
        std::vector<Child> children;
        double lastJoinStart = 0;
        double seqTime = 0;  // sequences: the time last applied on the timeline
        int seqLoop = 0;
        const void* target = nullptr;
        Ref<SceneObject> link;
        Subscription linkSubscription;
        Event<TweenPool> onStart, onUpdate, onStepComplete, onComplete, onKill;
        std::vector<Subscription> callbacks;  // the handle's On... callbacks, kept for the tween's life
    };

    // The live slot of a handle, or null.
    Slot* Resolve(std::uint32_t index, std::uint32_t generation);
    Tween Allocate(Kind kind, float duration);
    void Kill(Slot& slot, std::uint32_t index, bool complete);
    void Complete(Slot& slot, std::uint32_t index);
    void Rewind(Slot& slot, std::uint32_t index, bool includeDelay);
    bool Nest(Slot& sequence, std::uint32_t seqIndex, Tween child, double at);
    int KillTarget(const void* target, bool complete);
    int KillAll(bool complete);
    // Moves the callable at `setter` (described by `ops`) into the slot as its setter.
    void SetSetter(Slot& slot, const TweenSetterOps& ops, void* setter);

    void Step(float deltaTime, float unscaledDeltaTime, std::int64_t frame);
    int ActiveCount() const;
    std::size_t PoolSize() const { return chunks_.size() * CHUNK; }

  private:
    Slot& At(std::uint32_t index) { return chunks_[index / CHUNK][index % CHUNK]; }
    // Moves a tween to `position` on its own timeline, applying values and running callbacks. False
    // when a callback ended or re-planned the tween (the caller must then leave it alone).
    bool GotoPosition(std::uint32_t index, double position, bool nestedInSequence);
    bool Advance(std::uint32_t index, double dt, bool nestedInSequence);
    // Puts the tween's values where they are at `localTime` of loop `loop`. False when a callback
    // (only sequences run any) ended or re-planned the tween.
    bool Apply(std::uint32_t index, int loop, double localTime);
    bool ApplySequence(std::uint32_t index, double time);
    // Places a nested tween without callbacks (a sequence going back).
    void Place(std::uint32_t index, double position);
    void TakeStartValues(Slot& slot);
    bool Fire(std::uint32_t index, Event<TweenPool> Cold::*event, std::uint8_t bit);
    // The common case of a step: a started value tween moving inside one loop, no per-step callbacks.
    bool StepFast(Slot& slot, double dt);
    bool StepStarted(Slot& slot, double dt);  // StepFast for a slot known to be started and not waiting
    double Length(const Slot& slot) const;
    void ClearSetter(Slot& slot);
    void Release(std::uint32_t index);
    void FlushReleases();
    void Compact();

    std::vector<std::unique_ptr<Slot[]>> chunks_;
    std::vector<std::unique_ptr<Cold[]>> coldChunks_;
    bool activeDirty_ = false;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> active_;
    std::vector<std::uint32_t> toRelease_;
    int depth_ = 0;
    bool stepping_ = false;
    std::int64_t frame_ = 0;
    bool tearingDown_ = false;
};

}  // namespace engine::detail
