#pragma once
#include <functional>
#include <initializer_list>

#include "engine/tween/Tween.h"

namespace engine {

// A tween made of tweens on one timeline: Append plays after what is there, Join with the last
// added, Insert at a time. The nested tweens belong to the sequence (their own delay and loops count
// inside it; endless loops count once) and are killed with it. Its own easing defaults to Linear.
//
//   auto s = Sequence::Create();
//   s.Append(scaleUp).Join(fade).AppendInterval(0.2f).AppendCallback([] { ... });
//   s.SetLoops(2, LoopType::Yoyo);
class Sequence : public Tween {
  public:
    Sequence() = default;
    static Sequence Create();
    // A group playing all of them together: completes when the longest does.
    static Sequence Parallel(std::initializer_list<Tween> tweens);

    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& Insert(float time, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    Sequence* operator->() { return this; }

  private:
    Sequence(std::uint32_t index, std::uint32_t generation) : Tween(index, generation) {}
};

}  // namespace engine
