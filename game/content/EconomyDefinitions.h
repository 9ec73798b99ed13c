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

// One booster kind as configured in config/Boosters.json. `icon` names an interface picture.
struct BoosterDefinition {
    std::string name;  // the asset's own name
    std::string id;
    int defaultValue = 0;
    std::string icon;
    int costInShop = 300;
    std::string currency;
    std::string nameReadable;
    std::string description;
};

// The settings the level's booster module carries (seconds and counts).
struct BoostInstallerDefinition {
    float duration = 1;
    float afterCollectingDelay = 1;
    int minMagnetItemsCount = 3;
    int maxMagnetItemsCount = 5;
    float compassDuration = 15;
    float getItemDelay = 0.5f;
    float showDuration = 0.3f;
};

// config/Boosters.json: the booster kinds in shop order, the level's booster settings and the least
// time between two free boosters for a rewarded video.
struct BoosterConfig {
    std::vector<BoosterDefinition> boosters;
    BoostInstallerDefinition installer;
    float minDelayBetweenRvInSec = 900;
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
