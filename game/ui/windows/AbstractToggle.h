#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Toggle.h"

namespace game {

// Base of toggle components: listens to the toggle's value while enabled, as the slider base does.
class AbstractToggle : public engine::Component {
  public:
    AbstractToggle() = default;
    AbstractToggle(const AbstractToggle& other) : engine::Component(other), _toggle(other._toggle) {}

    virtual void OnValueChanged(bool value) = 0;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnCloned(const engine::CloneMap& map) override { _toggle.Remap(map); }

    engine::Ref<engine::Toggle> _toggle;

  private:
    engine::Subscription changed_;
};

}  // namespace game
