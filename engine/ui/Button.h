#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A pressable control: a tap (down and up on it without dragging away) raises onClick when interactable.
class Button : public Selectable, public IPointerClickHandler {
  public:
    HOG_CLONEABLE(Button)
    Event<Button> onClick;

    // Clicks from code (bots, tutorials): raises onClick when active and interactable.
    void Click();
    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
