#pragma once
#include "engine/ui/Slider.h"
#include "game/ui/tweens/PropertyTween.h"

namespace game {

// Animates a slider's value (no snapping).
class SliderValueTween : public PropertyTween<SliderValueTween, engine::Slider, float> {
  public:
    HOG_CLONEABLE(SliderValueTween)
    engine::Ref<engine::Slider> Slider;
    float StartValue = 0;
    float FinishValue = 0;
    bool SetCurrentAsFinishValue = false;

  private:
    friend PropertyTween;
    static constexpr auto TARGET = &SliderValueTween::Slider;
    static constexpr auto START = &SliderValueTween::StartValue;
    static constexpr auto FINISH = &SliderValueTween::FinishValue;
    static constexpr auto CAPTURE = &SliderValueTween::SetCurrentAsFinishValue;
    static constexpr const char* MISSING = "There`s no Slider";
    float Get(const engine::Slider& slider) const { return slider.value(); }
    void Set(engine::Slider& slider, float value) const { slider.SetValue(value); }
};

}  // namespace game
