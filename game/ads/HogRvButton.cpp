#include "game/ads/HogRvButton.h"

namespace game {

void HogRvButton::OnClick() {
    if (_ticketsData && _currencyManager && _currencyManager->TrySpend(_ticketsData.get(), 1)) {
        OnRewardApplied.Invoke();
        return;
    }
    AbstractRvButton::OnClick();
}

}  // namespace game
