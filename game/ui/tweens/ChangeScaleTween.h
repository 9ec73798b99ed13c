#pragma once
#include "engine/core/Math.h"
#include "game/ui/tweens/TransformRef.h"
#include "game/ui/tweens/ValueTween.h"

namespace game {

// Scales a transform (local scale).
class ChangeScaleTween : public ValueTween<engine::Vec3> {
  public:
    HOG_CLONEABLE(ChangeScaleTween)
    TransformRef TransformToChange;
    engine::Vec3 StartScale{};
    engine::Vec3 FinishScale{};
    bool SetCurrentScaleAsFinishValue = false;

  protected:
    bool ResolveTarget() override;
    bool HasTarget() const override { return static_cast<bool>(TransformToChange); }
    engine::SceneObject* LinkObject() const override { return TransformToChange.Object(); }
    engine::Vec3& StartField() override { return StartScale; }
    engine::Vec3& FinishField() override { return FinishScale; }
    engine::Vec3 Read() const override;
    void Write(engine::Vec3 value) override;
    bool CaptureFinishFlag() const override { return SetCurrentScaleAsFinishValue; }
    engine::Tween Build(engine::Vec3 end, float duration) override;
    void OnCloned(const engine::CloneMap& map) override { TransformToChange.Remap(map); }
};

}  // namespace game
