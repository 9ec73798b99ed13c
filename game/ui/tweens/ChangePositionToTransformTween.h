#pragma once
#include "game/ui/tweens/TransformRef.h"
#include "game/ui/tweens/TweenBase.h"

namespace game {

// Moves a transform onto another one's world position, as a relative, blendable move measured when
// executed. Ignores the direction; has no values to reset.
class ChangePositionToTransformTween : public TweenBase {
  public:
    HOG_CLONEABLE(ChangePositionToTransformTween)
    TransformRef TransformToChange;
    // Required.
    TransformRef TargetPosition;

    void ResetValue(bool) override {}
    void ApplyCurrentValueAsStartValue() override {}

  protected:
    bool ResolveTarget() override;
    bool HasTarget() const override { return TransformToChange && TargetPosition; }
    engine::SceneObject* LinkObject() const override { return TransformToChange.Object(); }
    engine::Tween CreateTween(bool straight) override;
    void OnCloned(const engine::CloneMap& map) override {
        TransformToChange.Remap(map);
        TargetPosition.Remap(map);
    }
};

}  // namespace game
