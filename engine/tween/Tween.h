#pragma once
// Value animation driven by the frame loop (timer step, after tasks).
//
//   Tween::To([this] { return _alpha; }, [this](float a) { SetAlpha(a); }, 1.0f, 0.3f)
//       ->SetEase(Ease::OutBack)->SetLoops(3, LoopType::Yoyo)->SetDelay(0.1f)
//       ->SetUpdate(/*unscaled*/ true)->SetLink(gameObject())->OnComplete([this] { Done(); });
//
// A Tween is a small handle (pool slot + generation): it is safe to keep and to use after the tween
// died; every call on a dead handle does nothing and every query answers "not active". Any call may be
// made from inside any tween callback, on any tween, the running one included.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/detail/TweenValue.h"

namespace engine {

class SceneObject;
class Sequence;

namespace detail {
class TweenPool;
}

class Tween {
  public:
    Tween() = default;

    // ---- builders
    // Animates a float, int (rounded to nearest), Vec2, Vec3 or Color from the getter's value when
    // the tween starts (after its delay) to `end`.
    template <typename T, typename Getter, typename Setter>
    static Tween To(Getter getter, Setter setter, T end, float duration) {
        using Traits = detail::TweenValueTraits<T>;
        float e[4] = {0, 0, 0, 0};
        Traits::Write(end, e);
        return CreateValueWith(
            Traits::N, e, duration,
            [g = std::move(getter)](float* out) { Traits::Write(static_cast<T>(g()), out); },
            [s = std::move(setter)](const float* in) { s(Traits::Read(in)); });
    }
    // Calls `onValue` with a value going from `from` to `to`.
    static Tween Virtual(float from, float to, float duration, std::function<void(float)> onValue);
    // Calls `apply` with the eased progress (0..1) of the current loop; shapes such as punch, shake
    // and jump are built on it.
    static Tween Custom(float duration, std::function<void(float progress)> apply);

    // Kills every tween whose target (SetTarget) is `target`; returns how many.
    static int KillTarget(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    // Tweens alive and not nested in a sequence.
    static int ActiveCount();

    // ---- settings (chainable with -> or .)
    Tween* operator->() { return this; }
    Tween& SetEase(Ease ease);
    // `overshoot`: back curves' overshoot, flash curves' flash count; `period`: elastic period.
    Tween& SetEase(Ease ease, float overshoot, float period = 0.0f);
    // `loops` cycles in all (-1: endless; 0 and 1: once).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    // True: runs in unscaled time, independent of the time scale.
    Tween& SetUpdate(bool unscaled);
    // The tween is killed (kill callbacks run, no completion) when the object is destroyed.
    Tween& SetLink(const SceneObject& object);
    // On by default: the tween is killed after its last loop (kill callbacks run after completion ones).
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTarget(const void* target);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // Callbacks are added (not replaced) and run in the order added.
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    // A kill callback for as long as the returned handle lives (an inactive handle on a dead tween).
    [[nodiscard]] Subscription SubscribeKill(std::function<void()> callback);

    // ---- control
    // Ends the tween; with `complete` it first jumps to its end and runs its completion callbacks.
    void Kill(bool complete = false);
    // Jumps to the end (not for endless loops), runs completion callbacks; auto-kill applies.
    void Complete();
    // Back to the very beginning (start value on the target, delay again unless `includeDelay` is
    // false) and paused; the tween stays alive.
    void Rewind(bool includeDelay = true);
    // Rewind, then play.
    void Restart(bool includeDelay = true);
    void Pause();
    void Play();

    // ---- state
    bool IsActive() const;
    // Alive, not paused and not complete (true during its delay).
    bool IsPlaying() const;
    bool IsComplete() const;
    // One loop, or all loops (-1 when endless).
    float Duration(bool includeLoops = true) const;
    // Time played, delay excluded.
    float Elapsed(bool includeLoops = true) const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& o) const { return index_ == o.index_ && generation_ == o.generation_; }

    std::uint32_t Index() const { return index_; }
    std::uint32_t Generation() const { return generation_; }

  protected:
    friend class detail::TweenPool;
    friend class Sequence;
    Tween(std::uint32_t index, std::uint32_t generation) : index_(index), generation_(generation) {}

  private:
    template <typename Set>
    static Tween CreateValueWith(int dims, const float* end, float duration, std::function<void(float*)> get,
                                 Set set) {
        return CreateValue(dims, end, duration, std::move(get), detail::TweenSetterOpsFor<Set>::VALUE, &set);
    }
    // `setter` points at a callable described by `ops`; it is moved into the tween's slot.
    static Tween CreateValue(int dims, const float* end, float duration, std::function<void(float*)> get,
                             const detail::TweenSetterOps& ops, void* setter);

    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;  // 0: never a live tween
};

}  // namespace engine
