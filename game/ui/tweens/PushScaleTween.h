#pragma once
#include "engine/core/Math.h"
#include "game/ui/tweens/TransformRef.h"
#include "game/ui/tweens/TweenBase.h"

namespace game {

// Punches a transform's local scale by ScaleChange and springs back. Completion is heard on the engine
// tween's completion, so a kill reports nothing.
class PushScaleTween : public TweenBase {
  public:
    HOG_CLONEABLE(PushScaleTween)
    TransformRef TransformToChange;
    engine::Vec3 ScaleChange{};
    int BounceCount = 0;
    float Elasticity = 0;  // 0..1

    void ResetValue(bool) override {}
    void ApplyCurrentValueAsStartValue() override {}

  protected:
    bool ResolveTarget() override;
    engine::SceneObject* LinkObject() const override { return TransformToChange.Object(); }
    engine::Tween CreateTween(bool straight) override;
    bool CompletesOnTweenComplete() const override { return true; }
    void OnCloned(const engine::CloneMap& map) override { TransformToChange.Remap(map); }
};

}  // namespace game
