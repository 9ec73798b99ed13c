#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace game {

// Base of button components: listens to the button on the same object while enabled.
class AbstractButton : public engine::Component {
  public:
    AbstractButton() = default;
    AbstractButton(const AbstractButton& other) : engine::Component(other), Button(other.Button) {}

    // The button on the same object (found when first enabled if left empty).
    engine::Ref<engine::Button> Button;

    virtual void OnButtonClick() = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override { Button.Remap(map); }

  private:
    engine::Subscription click_;
};

}  // namespace game
