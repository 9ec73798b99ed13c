#pragma once
#include <memory>

#include "game/sdk/AdvertisementManager.h"
#include "game/sdk/AnalyticsManager.h"
#include "game/sdk/PrivacyManager.h"

namespace game {

// Entry of the publisher SDK: its three managers. The SDK sets itself up; the game never initialises
// it. Without a real SDK the managers are the local substitute (no adverts, no privacy form, analytics
// recorded in analytics.jsonl in the data directory and logged). Main thread only.
class VelmoraSDK {
  public:
    static AdvertisementManager& Advertisement();
    static AnalyticsManager& Analytics();
    static PrivacyManager& Privacy();

    // Replaces managers (tests swap in the scripted fakes); a null argument keeps the current one.
    static void SetManagers(std::shared_ptr<AdvertisementManager> advertisement,
                            std::shared_ptr<AnalyticsManager> analytics,
                            std::shared_ptr<PrivacyManager> privacy);
    // Back to the local substitute.
    static void UseLocalSubstitute();
};

}  // namespace game
