#pragma once
#include "engine/ui/Image.h"
#include "game/ui/tweens/ValueTween.h"

namespace game {

// Animates an interface image's fill amount.
class ImageFillAmountTween : public ValueTween<float> {
  public:
    HOG_CLONEABLE(ImageFillAmountTween)
    engine::Ref<engine::Image> TargetImage;
    float StartValue = 0;
    float FinishValue = 0;
    bool SetCurrentFillAsFinishValue = false;

  protected:
    bool ResolveTarget() override;
    bool HasTarget() const override { return static_cast<bool>(TargetImage); }
    engine::SceneObject* LinkObject() const override { return &TargetImage->gameObject(); }
    float& StartField() override { return StartValue; }
    float& FinishField() override { return FinishValue; }
    float Read() const override { return TargetImage ? TargetImage->fillAmount() : 0.0f; }
    void Write(float value) override {
        if (auto* i = TargetImage.Get()) i->SetFillAmount(value);
    }
    bool CaptureFinishFlag() const override { return SetCurrentFillAsFinishValue; }
    void OnCloned(const engine::CloneMap& map) override { TargetImage.Remap(map); }
};

}  // namespace game
