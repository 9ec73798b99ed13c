#include "game/ui/windows/AbstractSlider.h"

#include "engine/scene/SceneObject.h"

namespace game {

void AbstractSlider::OnEnable() {
    if (!_slider) _slider.Reset(gameObject().GetComponent<engine::Slider>());
    if (auto* slider = _slider.Get())
        changed_ = slider->onValueChanged.Subscribe([this](float v) { OnValueChanged(v); });
}

void AbstractSlider::OnDisable() {
    changed_.Reset();
}

}  // namespace game
