#pragma once
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

// An on/off control: a tap flips isOn and raises onValueChanged. The graphic (a check mark) is shown only
// while on.
class Toggle : public Selectable, public IPointerClickHandler {
  public:
    HOG_CLONEABLE(Toggle)
    Ref<Graphic> graphic;
    Event<Toggle, bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnCloned(const CloneMap& map) override;

  protected:
    void OnEnable() override;

  private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace engine
