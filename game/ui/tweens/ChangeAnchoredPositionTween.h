#pragma once
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/tweens/ValueTween.h"

namespace game {

// Moves an interface rectangle's anchored position (x, y; z is ignored and captured as 0).
class ChangeAnchoredPositionTween : public ValueTween<engine::Vec3> {
  public:
    HOG_CLONEABLE(ChangeAnchoredPositionTween)
    // The own object's rect transform when left empty (none when it has none: the tween never runs).
    engine::Ref<engine::RectTransform> TransformToChange;
    engine::Vec3 StartPosition{};
    engine::Vec3 FinishPosition{};
    bool SetCurrentPositionAsFinishValue = false;

  protected:
    bool ResolveTarget() override;
    bool HasTarget() const override { return static_cast<bool>(TransformToChange); }
    engine::SceneObject* LinkObject() const override;
    engine::Vec3& StartField() override { return StartPosition; }
    engine::Vec3& FinishField() override { return FinishPosition; }
    engine::Vec3 Read() const override;
    void Write(engine::Vec3 value) override;
    bool CaptureFinishFlag() const override { return SetCurrentPositionAsFinishValue; }
    void OnCloned(const engine::CloneMap& map) override { TransformToChange.Remap(map); }
};

}  // namespace game
