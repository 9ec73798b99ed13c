#pragma once
#include "engine/core/Math.h"
#include "game/ui/tweens/TransformRef.h"
#include "game/ui/tweens/ValueTween.h"

namespace game {

// Jumps a transform to a position (local or world): JumpsCount hops of height JumpForce.
class JumpToPositionTween : public ValueTween<engine::Vec3> {
  public:
    HOG_CLONEABLE(JumpToPositionTween)
    TransformRef TransformToChange;
    bool ChangeLocalPosition = false;
    engine::Vec3 StartPosition{};
    engine::Vec3 FinishPosition{};
    float JumpForce = 0;
    int JumpsCount = 0;
    bool SetCurrentPositionAsFinishValue = false;

  protected:
    bool ResolveTarget() override;
    bool HasTarget() const override { return static_cast<bool>(TransformToChange); }
    engine::SceneObject* LinkObject() const override { return TransformToChange.Object(); }
    engine::Vec3& StartField() override { return StartPosition; }
    engine::Vec3& FinishField() override { return FinishPosition; }
    engine::Vec3 Read() const override;
    void Write(engine::Vec3 value) override;
    bool CaptureFinishFlag() const override { return SetCurrentPositionAsFinishValue; }
    engine::Tween Build(engine::Vec3 end, float duration) override;
    void OnCloned(const engine::CloneMap& map) override { TransformToChange.Remap(map); }
};

}  // namespace game
