#include "game/ui/windows/ButtonPressAnimation.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void ButtonPressAnimation::OnButtonClick() {
    // A press still playing jumps to its end first, so the next one starts from the resting scale.
    if (_animation.IsActive()) _animation.Kill(true);
    _animation = engine::TransformTweens::PunchScale(transform(), {PUNCH, PUNCH, PUNCH}, DURATION, VIBRATO,
                                                     ELASTICITY);
    _animation.SetUpdate(true).SetEase(engine::Ease::InOutSine).SetLink(gameObject());
}

}  // namespace game
