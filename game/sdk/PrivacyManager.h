#pragma once
#include <functional>

namespace game {

// The publisher SDK's privacy-consent form.
class PrivacyManager {
  public:
    virtual ~PrivacyManager() = default;
    // True when the player's country requires a privacy form.
    virtual bool CountryHasPolicy() = 0;
    virtual void ShowPrivacyForm(std::function<void()> onDismissed) = 0;
};

}  // namespace game
