/*
 * Keeps a text in step with one currency's amount while the component is enabled. Enabling finds
 * the currency, subscribes to its changes and refreshes at once; each change then runs
 * UpdateValue, which sets the text, rebuilds the layout and runs the optional animation. Disabling
 * drops the subscription.
 */
#include "game/currency/CurrencyView.h"

#include <algorithm>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/support/TextFormatter.h"

namespace game {

// A new Ref field that points into the cloned hierarchy needs its own Remap here, or the copy
// keeps referring to the source's object.
void CurrencyView::OnCloned(const engine::CloneMap& map) {
    _currencyIcon.Remap(map);
    _currencyText.Remap(map);
    _animation.Remap(map);
    _root.Remap(map);
}

void CurrencyView::Start() {
    if (_currencyData && _currencyIcon) _currencyIcon->SetSprite(_currencyData->Icon());
}

void CurrencyView::OnEnable() {
    if (!_currencyData || !_currencyText) return;
    if (!_root)
        if (auto* parent = transform().parent())
            _root.Reset(parent->gameObject().GetComponent<engine::RectTransform>());
    // Looked up once and then reused; while it is still null, the next enable tries again.
    if (!*_currentCurrency && _currencySystem)
        _currentCurrency = _currencySystem->GetCurrency(_currencyData.get());
    Currency* currency = *_currentCurrency;
    if (!currency) return;
    _valueChanged = currency->OnValueChanged.Subscribe([this] { UpdateValue(); });
    // Changes made while disabled raised no call here, so the text has to catch up now.
    UpdateValue();
}

void CurrencyView::OnDisable() {
    _valueChanged->Reset();
}

void CurrencyView::UpdateValue() {
    Currency* currency = *_currentCurrency;
    engine::Text* text = _currencyText.Get();
    if (!currency || !text) return;
    std::int32_t shown = std::max<std::int32_t>(0, currency->Value());
    text->SetText(_formatText ? TextFormatter::FormatNumber(static_cast<float>(shown))
                              : std::to_string(shown));
    // The text goes first so that the root's pass works with the size of the new string.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(text->rectTransform());
    if (auto* root = _root.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    if (auto* animation = _animation.Get()) animation->Execute(true);
}

}  // namespace game
