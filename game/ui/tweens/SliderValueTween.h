#pragma once
#include "engine/ui/Slider.h"
#include "game/ui/tweens/ValueTween.h"

namespace game {

// Animates a slider's value (no snapping).
class SliderValueTween : public ValueTween<float> {
  public:
    HOG_CLONEABLE(SliderValueTween)
    engine::Ref<engine::Slider> Slider;
    float StartValue = 0;
    float FinishValue = 0;
    bool SetCurrentAsFinishValue = false;

  protected:
    bool ResolveTarget() override;
    bool HasTarget() const override { return static_cast<bool>(Slider); }
    engine::SceneObject* LinkObject() const override { return &Slider->gameObject(); }
    float& StartField() override { return StartValue; }
    float& FinishField() override { return FinishValue; }
    float Read() const override { return Slider ? Slider->value() : 0.0f; }
    void Write(float value) override {
        if (auto* s = Slider.Get()) s->SetValue(value);
    }
    bool CaptureFinishFlag() const override { return SetCurrentAsFinishValue; }
    void OnCloned(const engine::CloneMap& map) override { Slider.Remap(map); }
};

}  // namespace game
