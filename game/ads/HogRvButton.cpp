/*
 * Tries to spend one ticket before falling back to the base class's video request.
 */
#include "game/ads/HogRvButton.h"

namespace game {

void HogRvButton::OnClick() {
    if (_ticketsData && _currencyManager && _currencyManager->TrySpend(_ticketsData.get(), 1)) {
        Raise(OnRewardApplied);
        return;
    }
    AbstractRvButton::OnClick();
}

}  // namespace game
