#pragma once
#include "game/sdk/PrivacyManager.h"

namespace game {

// No privacy policy applies; the form is dismissed at once.
class LocalPrivacyManager : public PrivacyManager {
  public:
    bool CountryHasPolicy() override { return false; }
    void ShowPrivacyForm(std::function<void()> onDismissed) override;
};

}  // namespace game
