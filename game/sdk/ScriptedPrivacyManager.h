#pragma once
#include "game/sdk/PrivacyManager.h"

namespace game {

// Test double of the privacy form.
class ScriptedPrivacyManager : public PrivacyManager {
  public:
    bool HasPolicy = false;
    int FormsShown = 0;

    bool CountryHasPolicy() override { return HasPolicy; }
    void ShowPrivacyForm(std::function<void()> onDismissed) override {
        ++FormsShown;
        if (onDismissed) onDismissed();
    }
};

}  // namespace game
