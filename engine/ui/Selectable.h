#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

class Graphic;

// Base of the controls the player presses (button, toggle, slider): the interactable flag (also switched
// off by any canvas group above with interactable false) and the looks of its target graphic: normal,
// pressed (while a finger holds it) and disabled (tinted and greyed out).
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    Selectable() = default;
    Selectable(const Selectable& other);

    bool interactable = true;
    // The graphic whose colour shows the state; the graphic on the same object when left empty.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color pressedColor = Color::Rgb(200, 200, 200);
    Color disabledColor = Color::Rgb(200, 200, 200, 160);
    float disabledGreyscale = 1;  // grey-out strength of the disabled look

    // Own flag and every canvas group above.
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnCloned(const CloneMap& map) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void ApplyLook();

  private:
    bool pressed_ = false;
    bool greyApplied_ = false;
};

}  // namespace engine
