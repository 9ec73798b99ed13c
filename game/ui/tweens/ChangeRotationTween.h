#pragma once
#include "engine/core/Math.h"
#include "game/ui/tweens/TransformRef.h"
#include "game/ui/tweens/ValueTween.h"

namespace game {

// Turns a transform (local or world rotation) the shortest way. Values are Euler angles in degrees;
// the scene is flat, so only z turns, and a captured rotation reads 0..360.
class ChangeRotationTween : public ValueTween<engine::Vec3> {
  public:
    HOG_CLONEABLE(ChangeRotationTween)
    TransformRef TransformToChange;
    bool ChangeLocalRotation = false;
    engine::Vec3 StartValue{};
    engine::Vec3 FinishValue{};
    bool SetCurrentRotationAsFinishValue = false;

  protected:
    bool ResolveTarget() override;
    bool HasTarget() const override { return static_cast<bool>(TransformToChange); }
    engine::SceneObject* LinkObject() const override { return TransformToChange.Object(); }
    engine::Vec3& StartField() override { return StartValue; }
    engine::Vec3& FinishField() override { return FinishValue; }
    engine::Vec3 Read() const override;
    void Write(engine::Vec3 value) override;
    bool CaptureFinishFlag() const override { return SetCurrentRotationAsFinishValue; }
    engine::Tween Build(engine::Vec3 end, float duration) override;
    void OnCloned(const engine::CloneMap& map) override { TransformToChange.Remap(map); }
};

}  // namespace game
