#include "game/boosters/BoosterShopView.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/ads/RvBoosterHandler.h"
#include "game/support/TextFormatter.h"

namespace game {

void BoosterShopView::Construct(BoostersHandler& boostsHandler, engine::Optional<RvBoosterHandler> rvHandler,
                                ICurrencySystem& currencySystem) {
    _boostsHandler = &boostsHandler;
    _rvHandler = rvHandler.get();
    _currencySystem = &currencySystem;
}

void BoosterShopView::OnCloned(const engine::CloneMap& map) {
    _rvButton.Remap(map);
    _buyButton.Remap(map);
    _costText.Remap(map);
    _costRoot.Remap(map);
    _icon.Remap(map);
    _currencyIcon.Remap(map);
    for (auto& e : _effects) e.Remap(map);
}

void BoosterShopView::Awake() {
    if (!_targetBooster) return;
    if (auto* icon = _icon.Get()) icon->SetSprite(_targetBooster->Icon);
    _cost = _targetBooster->Cost();
    if (auto* text = _costText.Get()) {
        text->SetText(TextFormatter::ToFormattedString(_cost));
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(text->rectTransform());
        if (auto* root = _costRoot.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    }
    if (_targetBooster->Currency() && _currencySystem) {
        _currency = _currencySystem->GetCurrency(_targetBooster->Currency().get());
        if (auto* icon = _currencyIcon.Get()) icon->SetSprite(_targetBooster->Currency()->Icon());
    }
}

void BoosterShopView::OnEnable() {
    if (!_targetBooster) return;
    UpdateView();
    if (Currency* currency = *_currency)
        _valueChanged = currency->OnValueChanged.Subscribe([this] { UpdateView(); });
    engine::Ref<engine::Component> self(this);
    if (auto* buy = _buyButton.Get())
        _buy = buy->onClick.Subscribe([this, self] {
            if (self) BuyOne();
        });
    if (auto* rv = _rvButton.Get()) {
        _rvClicked = rv->OnClicked.Subscribe([this] { OnRvClicked(); });
        _rvApplied = rv->OnRewardApplied.Subscribe([this] { AddByRv(); });
    }
}

void BoosterShopView::OnDisable() {
    _valueChanged->Reset();
    _buy->Reset();
    _rvClicked->Reset();
    _rvApplied->Reset();
}

void BoosterShopView::UpdateView() {
    if (!_targetBooster || !_currencySystem) return;
    bool canBuy = _currencySystem->CanSpend(_targetBooster->Currency().get(), _cost);
    // The offer is asked only when the player cannot pay.
    bool free = !canBuy && _rvHandler && _rvHandler->CanGetFreeBooster(_targetBooster.get());
    if (auto* buy = _buyButton.Get()) {
        buy->interactable = canBuy;
        buy->gameObject().SetActive(!free);
    }
    if (auto* rv = _rvButton.Get()) rv->gameObject().SetActive(free);
    for (auto& ref : _effects)
        if (auto* effect = ref.Get()) effect->strength = canBuy ? 0.0f : 1.0f;
}

void BoosterShopView::BuyOne() {
    if (!_targetBooster || !_currencySystem || !_boostsHandler) return;
    if (_currencySystem->TrySpend(_targetBooster->Currency().get(), _cost)) {
        _boostsHandler->AddBoostCount(_targetBooster.get(), 1);
        UpdateView();
    }
}

void BoosterShopView::OnRvClicked() {
    if (_rvHandler) _rvHandler->SetBooster(_targetBooster);
}

void BoosterShopView::AddByRv() {
    if (_rvHandler) _rvHandler->AddBooster();
    UpdateView();
}

void BoosterCountView::Awake() {
    if (_boosterData)
        if (auto* icon = _icon.Get()) icon->SetSprite(_boosterData->Icon);
}

void BoosterCountView::OnEnable() {
    if (!_boosterData) return;
    if (!_countChanged->Active() && _counter)
        _countChanged =
            _counter->OnCountChanged.Subscribe([this](const std::string& id) { UpdateCount(id); });
    UpdateCount(_boosterData->Id());
}

void BoosterCountView::OnDestroy() {
    _countChanged->Reset();
}

void BoosterCountView::UpdateCount(const std::string&) {
    auto* text = _countText.Get();
    if (!text || !_counter || !_boosterData) return;
    std::string shown = _countFormat;
    std::string count = std::to_string(_counter->GetBoostCount(_boosterData.get()));
    for (auto at = shown.find("{0}"); at != std::string::npos; at = shown.find("{0}", at + count.size()))
        shown.replace(at, 3, count);
    text->SetText(shown);
}

void BoosterView::Start() {
    if (!_boosterData) return;
    if (auto* text = _nameText.Get()) text->SetText(_boosterData->DisplayName());
    if (auto* icon = _icon.Get()) icon->SetSprite(_boosterData->Icon);
}

}  // namespace game
