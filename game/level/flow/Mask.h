#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/ui/tweens/TweenBase.h"

namespace game {

// The end-of-level curtain: plays its position tween.
class Mask : public engine::Component {
  public:
    HOG_CLONEABLE(Mask)

    // Plays the curtain's tween forward and returns its duration in seconds; 0 (and nothing) without one.
    float ShiftToEnd();

    // The curtain's position tween on the same object, looked up at creation: any tween kind, so the
    // curtain may be a world object (ChangePositionTween) or an interface panel
    // (ChangeAnchoredPositionTween).
    engine::Ref<TweenBase> _tween;

    void OnCloned(const engine::CloneMap& map) override { _tween.Remap(map); }

  protected:
    void Awake() override;
};

}  // namespace game
