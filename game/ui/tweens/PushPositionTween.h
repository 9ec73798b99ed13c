#pragma once
#include "engine/core/Math.h"
#include "game/ui/tweens/TransformRef.h"
#include "game/ui/tweens/TweenBase.h"

namespace game {

// Punches a transform's position by PushDelta and springs back. Ignores the direction; has no values.
class PushPositionTween : public TweenBase {
  public:
    HOG_CLONEABLE(PushPositionTween)
    TransformRef TransformToChange;
    engine::Vec3 PushDelta{};
    int BounceCount = 0;   // minimum 0
    float Elasticity = 0;  // 0..1

    void ResetValue(bool) override {}
    void ApplyCurrentValueAsStartValue() override {}

  protected:
    bool ResolveTarget() override;
    engine::SceneObject* LinkObject() const override { return TransformToChange.Object(); }
    engine::Tween CreateTween(bool straight) override;
    void OnCloned(const engine::CloneMap& map) override { TransformToChange.Remap(map); }
};

}  // namespace game
