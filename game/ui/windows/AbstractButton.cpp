#include "game/ui/windows/AbstractButton.h"

#include "engine/scene/SceneObject.h"

namespace game {

void AbstractButton::OnEnable() {
    if (!Button) Button.Reset(gameObject().GetComponent<engine::Button>());
    if (auto* button = Button.Get()) {
        engine::Ref<engine::Component> self(this);
        click_ = button->onClick.Subscribe([this, self] {
            if (self) OnButtonClick();
        });
    }
}

void AbstractButton::OnDisable() {
    click_.Reset();
}

}  // namespace game
