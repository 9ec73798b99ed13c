#pragma once
#include "engine/tween/Tween.h"
#include "game/ui/windows/AbstractButton.h"

namespace game {

// A short squash of the button's scale on every click, in real time.
class ButtonPressAnimation : public AbstractButton {
  public:
    HOG_CLONEABLE(ButtonPressAnimation)
    ButtonPressAnimation() = default;
    // A copy has no running animation.
    ButtonPressAnimation(const ButtonPressAnimation& other) : AbstractButton(other) {}

    static constexpr float PUNCH = -0.15f;
    static constexpr float DURATION = 0.15f;
    static constexpr int VIBRATO = 10;
    static constexpr float ELASTICITY = 1;

    void OnButtonClick() override;
    const engine::Tween& Animation() const { return _animation; }

  private:
    engine::Tween _animation;
};

}  // namespace game
