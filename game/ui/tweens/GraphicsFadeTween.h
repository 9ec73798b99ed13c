#pragma once
#include "engine/ui/Graphic.h"
#include "game/ui/tweens/ValueTween.h"

namespace game {

// Fades the alpha of an interface graphic's colour.
class GraphicsFadeTween : public ValueTween<float> {
  public:
    HOG_CLONEABLE(GraphicsFadeTween)
    engine::Ref<engine::Graphic> TargetGraphic;
    float StartAlpha = 0;   // minimum 0
    float FinishAlpha = 1;  // minimum 0
    bool SetCurrentColorAsFinishValue = false;

  protected:
    bool ResolveTarget() override;
    bool HasTarget() const override { return static_cast<bool>(TargetGraphic); }
    engine::SceneObject* LinkObject() const override { return &TargetGraphic->gameObject(); }
    float& StartField() override { return StartAlpha; }
    float& FinishField() override { return FinishAlpha; }
    float Read() const override { return TargetGraphic ? TargetGraphic->color.a : 0.0f; }
    void Write(float value) override {
        if (auto* g = TargetGraphic.Get()) g->color.a = value;
    }
    bool CaptureFinishFlag() const override { return SetCurrentColorAsFinishValue; }
    void OnCloned(const engine::CloneMap& map) override { TargetGraphic.Remap(map); }
};

}  // namespace game
