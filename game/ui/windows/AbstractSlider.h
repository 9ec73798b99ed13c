#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Slider.h"

namespace game {

// Base of slider components: listens to the slider's value while enabled, when the slider is set.
class AbstractSlider : public engine::Component {
  public:
    AbstractSlider() = default;
    AbstractSlider(const AbstractSlider& other) : engine::Component(other), _slider(other._slider) {}

    virtual void OnValueChanged(float value) = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override { _slider.Remap(map); }

    engine::Ref<engine::Slider> _slider;

  private:
    engine::Subscription changed_;
};

}  // namespace game
