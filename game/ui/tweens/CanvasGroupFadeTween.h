#pragma once
#include "engine/ui/CanvasGroup.h"
#include "game/ui/tweens/ValueTween.h"

namespace game {

// Fades a canvas group's alpha.
class CanvasGroupFadeTween : public ValueTween<float> {
  public:
    HOG_CLONEABLE(CanvasGroupFadeTween)
    engine::Ref<engine::CanvasGroup> TargetCanvasGroup;
    float StartAlpha = 0;
    float EndAlpha = 0;
    bool SetCurrentAlphaAsFinishValue = false;

  protected:
    bool ResolveTarget() override;
    bool HasTarget() const override { return static_cast<bool>(TargetCanvasGroup); }
    engine::SceneObject* LinkObject() const override;
    float& StartField() override { return StartAlpha; }
    float& FinishField() override { return EndAlpha; }
    float Read() const override;
    void Write(float value) override;
    bool CaptureFinishFlag() const override { return SetCurrentAlphaAsFinishValue; }
    void OnCloned(const engine::CloneMap& map) override { TargetCanvasGroup.Remap(map); }
};

}  // namespace game
