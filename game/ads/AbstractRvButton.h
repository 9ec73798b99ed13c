#pragma once
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "game/ads/IAdController.h"
#include "game/support/NotCopied.h"

namespace game {

// The button every reward offer uses: a press asks the ad controller for a rewarded video; when it
// starts, OnClicked; when it closes, OnRewardApplied if the reward was earned, else OnRewardNotApplied.
// A video that cannot start answers OnRewardNotApplied at once. Without an ad controller every press
// is answered that way.
class AbstractRvButton : public engine::Component,
                         public engine::Injectable<AbstractRvButton>,
                         public engine::EventOwner<AbstractRvButton> {
  public:
    void Construct(engine::Optional<IAdController> controller) { Controller = controller.get(); }

    // Raised here and by subclasses (Raise(OnRewardApplied)).
    engine::Event<AbstractRvButton> OnClicked;
    engine::Event<AbstractRvButton> OnRewardApplied;
    engine::Event<AbstractRvButton> OnRewardNotApplied;

    std::string Placement;
    // The button pressed; when unset, the button on the same object.
    engine::Ref<engine::Button> Button;
    IAdController* Controller = nullptr;

    engine::Button* ConnectedButton() const { return Button.Get(); }
    // Whether a video this button asked for is still open.
    bool IsWaitingForVideo() const { return *_waiting; }

    virtual void OnClick();
    void OnCloned(const engine::CloneMap& map) override { Button.Remap(map); }

  protected:
    AbstractRvButton() = default;
    AbstractRvButton(const AbstractRvButton&) = default;

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnCantShowRv() {}

  private:
    void Listen();
    void StopListening();
    void Finish(bool earned);

    NotCopied<engine::Subscription> _click, _shown, _failed;
    NotCopied<bool> _waiting;
    // While the controller's ShowRv runs, an answer that arrives inside the call (a backend that
    // answers at once) is kept here and given after OnClicked.
    NotCopied<bool> _inShow;
    NotCopied<std::optional<bool>> _earlyAnswer;
};

}  // namespace game
