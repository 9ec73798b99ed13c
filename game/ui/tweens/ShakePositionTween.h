#pragma once
#include "engine/core/Math.h"
#include "game/ui/tweens/TransformRef.h"
#include "game/ui/tweens/TweenBase.h"

namespace game {

// Shakes a transform's position around where it is, in fully random directions.
class ShakePositionTween : public TweenBase {
  public:
    HOG_CLONEABLE(ShakePositionTween)
    TransformRef TransformToChange;
    engine::Vec3 Strength{1, 1, 1};
    int Vibrato = 5;
    float Randomness = 0;  // 0..90
    bool Snapping = false;
    bool FadeOut = true;

    void ResetValue(bool) override {}
    void ApplyCurrentValueAsStartValue() override {}

  protected:
    bool ResolveTarget() override;
    engine::SceneObject* LinkObject() const override { return TransformToChange.Object(); }
    engine::Tween CreateTween(bool straight) override;
    void OnCloned(const engine::CloneMap& map) override { TransformToChange.Remap(map); }
};

}  // namespace game
