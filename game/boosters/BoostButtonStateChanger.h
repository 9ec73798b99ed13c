#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GreyscaleEffect.h"
#include "engine/ui/Image.h"

namespace game {

// Shows a booster button active (its icon in colour, its background as configured) or inactive (the
// icon grey, the background in the inactive colour).
class BoostButtonStateChanger : public engine::Component {
  public:
    HOG_CLONEABLE(BoostButtonStateChanger)

    engine::Ref<engine::GreyscaleEffect> _icon;
    engine::Ref<engine::Image> _back;
    engine::Color _inactiveColor = engine::Color::Rgb(150, 150, 150);

    // The active colour is what the background showed before the first change.
    void Init();
    void SetState(bool isActive);

    void OnCloned(const engine::CloneMap& map) override {
        _icon.Remap(map);
        _back.Remap(map);
        _button.Remap(map);
    }

  private:
    engine::Color _activeColor = engine::Color::White();
    engine::Ref<engine::Button> _button;
    bool _initialised = false;
};

// Holds the plus badge shown on a booster button whose count is 0.
class BoosterPlusIconHandler : public engine::Component {
  public:
    HOG_CLONEABLE(BoosterPlusIconHandler)
    engine::Ref<engine::SceneObject> _plusIconObject;
    const engine::Ref<engine::SceneObject>& PlusIcon() const { return _plusIconObject; }
    void OnCloned(const engine::CloneMap& map) override { _plusIconObject.Remap(map); }
};

}  // namespace game
