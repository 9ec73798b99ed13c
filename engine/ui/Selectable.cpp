#include "engine/ui/Selectable.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

Selectable::Selectable(const Selectable& other)
    : Component(other),
      interactable(other.interactable),
      targetGraphic(other.targetGraphic),
      normalColor(other.normalColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor),
      disabledGreyscale(other.disabledGreyscale) {}

void Selectable::OnCloned(const CloneMap& map) {
    targetGraphic.Remap(map);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectiveInteractable(gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    pressed_ = false;
    ApplyLook();
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* g = targetGraphic.Get()) {
        g->SetTint(Color::White());
        if (greyApplied_) g->greyscale = 0;
    }
    greyApplied_ = false;
}

void Selectable::LateUpdate() {
    ApplyLook();
}

void Selectable::ApplyLook() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    bool on = IsInteractable();
    g->SetTint(!on ? disabledColor : (pressed_ ? pressedColor : normalColor));
    // The grey-out belongs to the disabled look; leave a grey-out set by others alone otherwise.
    if (!on && disabledGreyscale > 0) {
        g->greyscale = disabledGreyscale;
        greyApplied_ = true;
    } else if (greyApplied_) {
        g->greyscale = 0;
        greyApplied_ = false;
    }
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyLook();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    ApplyLook();
}

}  // namespace engine
