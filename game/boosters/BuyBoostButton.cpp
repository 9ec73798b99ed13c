/*
 * Shows a booster's count and price, and sells one on a press. Enabling finds the currency and
 * subscribes to its changes, which redraw the view; disabling drops the subscription.
 */
#include "game/boosters/BuyBoostButton.h"

#include <string>

namespace game {

void BuyBoostButton::OnCloned(const engine::CloneMap& map) {
    AbstractButton::OnCloned(map);
    _count.Remap(map);
    _cost.Remap(map);
    _disabledEffect.Remap(map);
}

void BuyBoostButton::OnEnable() {
    // Looked up only while still empty, so later enables reuse the same currency.
    if (!*_currency && _currencyData && _currencySystem)
        _currency = _currencySystem->GetCurrency(_currencyData.get());
    if (Currency* currency = *_currency)
        _valueChanged = currency->OnValueChanged.Subscribe([this] { UpdateView(); });
    AbstractButton::OnEnable();
    UpdateView();
}

void BuyBoostButton::OnDisable() {
    AbstractButton::OnDisable();
    _valueChanged->Reset();
}

void BuyBoostButton::UpdateView() {
    if (auto* count = _count.Get(); count && _counter)
        count->SetText(std::to_string(_counter->GetBoostCount(_data.get())));
    if (auto* cost = _cost.Get()) cost->SetText(std::to_string(_price));
    if (auto* effect = _disabledEffect.Get(); effect && *_currency)
        effect->strength = (*_currency)->Value() < _price ? 1.0f : 0.0f;
}

void BuyBoostButton::OnButtonClick() {
    if (!_currencySystem || !_counter) return;
    if (_currencySystem->TrySpend(_currencyData.get(), _price)) {
        // The button does not listen to the counter, so the view is redrawn once the count has
        // risen.
        _counter->AddBoostCount(_data.get(), 1);
        UpdateView();
    }
}

}  // namespace game
