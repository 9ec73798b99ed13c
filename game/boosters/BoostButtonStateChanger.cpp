#include "game/boosters/BoostButtonStateChanger.h"

#include "engine/scene/SceneObject.h"

namespace game {

void BoostButtonStateChanger::Init() {
    _initialised = true;
    _button.Reset(gameObject().GetComponent<engine::Button>());
    if (auto* back = _back.Get()) _activeColor = back->color;
}

void BoostButtonStateChanger::SetState(bool isActive) {
    if (!_initialised) Init();
    if (auto* icon = _icon.Get())
        icon->mode =
            isActive ? engine::GreyscaleEffect::Mode::None : engine::GreyscaleEffect::Mode::Greyscale;
    if (auto* back = _back.Get()) back->color = isActive ? _activeColor : _inactiveColor;
}

}  // namespace game
