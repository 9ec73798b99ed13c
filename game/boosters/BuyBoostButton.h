/*
 * Declares a button that gets its services through Construct and its texts, effect, price and data
 * through public fields. The private state ties an enabled button to one currency, whose changes
 * drive UpdateView.
 */
#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Object.h"
#include "engine/ui/GreyscaleEffect.h"
#include "engine/ui/Text.h"
#include "game/boosters/BoostData.h"
#include "game/boosters/BoostersHandler.h"
#include "game/currency/ICurrencySystem.h"
#include "game/support/NotCopied.h"
#include "game/ui/windows/AbstractButton.h"

namespace game {

// Buys one booster for a fixed price. Greyed while the player cannot pay; a press then does nothing.
class BuyBoostButton : public AbstractButton, public engine::Injectable<BuyBoostButton> {
  public:
    HOG_CLONEABLE(BuyBoostButton)
    void Construct(BoostersHandler& counter, ICurrencySystem& currencySystem) {
        // Both are kept as plain pointers and not owned, so they must outlive the button. Until
        // this has run they are null and a press does nothing.
        _counter = &counter;
        _currencySystem = &currencySystem;
    }

    engine::Ref<engine::Text> _count;
    engine::Ref<engine::Text> _cost;
    std::int32_t _price = 10;
    BoostDataPtr _data;
    CurrencyDataPtr _currencyData;
    engine::Ref<engine::GreyscaleEffect> _disabledEffect;

    // Can be called with parts missing: a text or effect that is not set is skipped.
    void UpdateView();
    void OnButtonClick() override;
    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    BoostersHandler* _counter = nullptr;
    ICurrencySystem* _currencySystem = nullptr;
    NotCopied<Currency*> _currency;
    NotCopied<engine::Subscription> _valueChanged;
};

}  // namespace game
