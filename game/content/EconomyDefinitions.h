#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game {

// One currency as configured in config/Currencies.json. `icon` names an interface picture.
struct CurrencyDefinition {
    std::string id;
    bool isInfinite = true;
    int maxCount = 0;
    std::string icon;
    engine::Color textColor = engine::Color::White();
    std::string displayName;
};

// config/Currencies.json: every currency, the soft currency the counters show and boosters cost,
// and the ticket currency that rewarded-video buttons may spend instead of a video.
struct CurrencyConfig {
    std::vector<CurrencyDefinition> currencies;
    std::string softCurrency;
    std::string ticketCurrency;  // empty: no tickets
    const CurrencyDefinition* Find(const std::string& id) const {
        for (auto& c : currencies)
            if (c.id == id) return &c;
        return nullptr;
    }
};

// One advert backend as configured in config/Ads.json (whole seconds).
struct AdProviderDefinition {
    int startupShowDelay = 0;
    int interTime = 0;
    int rvTime = 0;
    int maxInterstitialRetryCount = 15;  // the SDK backend
    float rewardDelay = 3;               // the substitute screens: seconds before a video's reward button
};

// config/Ads.json: which backend a development build and a release build use ("" for none) and
// each backend's values.
struct AdConfig {
    static constexpr const char* FAKE = "Fake Ad Provider";
    static constexpr const char* VELMORA = "Velmora Ad Provider";
    std::string adInEditor = FAKE;
    std::string adInBuild = FAKE;
    AdProviderDefinition fake;
    AdProviderDefinition velmora;
};

}  // namespace game
