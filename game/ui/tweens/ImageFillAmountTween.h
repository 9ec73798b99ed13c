#pragma once
#include "engine/ui/Image.h"
#include "game/ui/tweens/PropertyTween.h"

namespace game {

// Animates an interface image's fill amount.
class ImageFillAmountTween : public PropertyTween<ImageFillAmountTween, engine::Image, float> {
  public:
    HOG_CLONEABLE(ImageFillAmountTween)
    engine::Ref<engine::Image> TargetImage;
    float StartValue = 0;
    float FinishValue = 0;
    bool SetCurrentFillAsFinishValue = false;

  private:
    friend PropertyTween;
    static constexpr auto TARGET = &ImageFillAmountTween::TargetImage;
    static constexpr auto START = &ImageFillAmountTween::StartValue;
    static constexpr auto FINISH = &ImageFillAmountTween::FinishValue;
    static constexpr auto CAPTURE = &ImageFillAmountTween::SetCurrentFillAsFinishValue;
    static constexpr const char* MISSING = "There`s no Image";
    float Get(const engine::Image& image) const { return image.fillAmount(); }
    void Set(engine::Image& image, float fill) const { image.SetFillAmount(fill); }
};

}  // namespace game
