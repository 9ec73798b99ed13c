#pragma once
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "game/ads/AbstractRvButton.h"
#include "game/currency/CurrencyData.h"
#include "game/currency/ICurrencySystem.h"

namespace game {

// The game's rewarded-video button: a ticket, when the player has one, pays for the reward at once
// (no video, no OnClicked); otherwise a video as usual.
class HogRvButton : public AbstractRvButton {
  public:
    HOG_CLONEABLE(HogRvButton)

    void InjectFrom(engine::DiContainer& container) override {
        AbstractRvButton::InjectFrom(container);
        container.Inject(*this);
    }
    void Construct(engine::Optional<ICurrencySystem> currencyManager) {
        _currencyManager = currencyManager.get();
    }

    CurrencyDataPtr _ticketsData;

    void OnClick() override;

  private:
    ICurrencySystem* _currencyManager = nullptr;
};

}  // namespace game
