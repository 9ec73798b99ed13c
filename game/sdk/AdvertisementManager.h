#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace game {

// The publisher SDK's adverts. Every Show call answers through its callback exactly once (on the main
// thread), whether an advert was shown or not.
class AdvertisementManager : public engine::EventOwner<AdvertisementManager> {
  public:
    virtual ~AdvertisementManager() = default;

    virtual bool IsInterstitialAvailable() = 0;
    // onDone(true) after an interstitial was shown and closed, onDone(false) when none was shown.
    virtual void ShowInterstitial(const std::string& placementName, std::function<void(bool)> onDone) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    // rewardedFinished(earned).
    virtual void ShowRewardedVideo(const std::string& placementName,
                                   std::function<void(bool)> rewardedFinished) = 0;
    // onDone once the banner shows.
    virtual void ShowBanner(std::function<void()> onDone) = 0;
    virtual void HideBanner() = 0;
    virtual void ShowTestSuite() = 0;

    // Banner height in screen pixels; raised by the implementation.
    engine::Event<AdvertisementManager, float> OnBannerHeightChange;
};

}  // namespace game
