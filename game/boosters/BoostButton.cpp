#include "game/boosters/BoostButton.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/ads/RvBoosterHandler.h"
#include "game/support/GameObjectExtension.h"

namespace game {

void BoostButton::Construct(BoostersHandler& counter, engine::Optional<IWindowsController> windowsController,
                            engine::Optional<RvBoosterHandler> boosterHandler) {
    _counter = &counter;
    _windowsController = windowsController.get();
    _boosterHandler = boosterHandler.get();
}

void BoostButton::OnCloned(const engine::CloneMap& map) {
    AbstractButton::OnCloned(map);
    _stateChanger.Remap(map);
    _count.Remap(map);
    _icon.Remap(map);
    PlusIconHandler.Remap(map);
}

void BoostButton::Awake() {
    if (!_doCountMatters) return;
    if (auto* icon = _icon.Get(); icon && _data) icon->SetSprite(_data->Icon);
    if (!_stateChanger) _stateChanger.Reset(gameObject().GetComponent<BoostButtonStateChanger>());
}

void BoostButton::OnEnable() {
    AbstractButton::OnEnable();
    if (_counter)
        _countChanged =
            _counter->OnCountChanged.Subscribe([this](const std::string& id) { OnCountChanged(id); });
    ShowPlusIcon(false);
    UpdateView(_counter ? _counter->GetBoostCount(_data.get()) : 0);
}

void BoostButton::OnDisable() {
    AbstractButton::OnDisable();
    _countChanged->Reset();
}

void BoostButton::ShowPlusIcon(bool shown) {
    if (auto* plus = PlusIconHandler.Get()) GameObjectExtension::SetActiveSafe(plus->PlusIcon(), shown);
}

void BoostButton::UpdateView(std::int32_t count) {
    if (auto* text = _count.Get()) text->SetText(std::to_string(count));
    if (count < 1) {
        if (auto* changer = _stateChanger.Get()) changer->SetState(false);
        ShowPlusIcon(true);
    } else {
        ShowPlusIcon(false);
        if (auto* changer = _stateChanger.Get()) changer->SetState(true);
    }
}

void BoostButton::OnCountChanged(const std::string& id) {
    if (_data && id == _data->Id() && _counter) UpdateView(_counter->GetBoostCount(_data.get()));
}

bool BoostButton::CanSpend() const {
    return !_doCountMatters || (_counter && _counter->GetBoostCount(_data.get()) > 0);
}

void BoostButton::Spend() {
    if (_counter) _counter->AddBoostCount(_data.get(), -1);
}

void BoostButton::OnButtonClick() {
    if (!CanApply()) return;
    if (!CanSpend()) {
        if (_boosterHandler) _boosterHandler->SetBooster(_data);
        if (_windowsController) _windowsController->OpenWindow(StorePopup.get());
        return;
    }
    if (TryApply() && _doCountMatters) Spend();
}

}  // namespace game
