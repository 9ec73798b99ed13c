#include "game/ui/windows/AbstractToggle.h"

#include "engine/scene/SceneObject.h"

namespace game {

void AbstractToggle::OnEnable() {
    if (!_toggle) _toggle.Reset(gameObject().GetComponent<engine::Toggle>());
    if (auto* toggle = _toggle.Get())
        changed_ = toggle->onValueChanged.Subscribe([this](bool v) { OnValueChanged(v); });
}

void AbstractToggle::OnDisable() {
    changed_.Reset();
}

}  // namespace game
