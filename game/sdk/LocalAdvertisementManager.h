#pragma once
#include "game/sdk/AdvertisementManager.h"

namespace game {

// No advert networks: nothing is ever available; every Show answers "not shown" at once.
class LocalAdvertisementManager : public AdvertisementManager {
  public:
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial(const std::string& placementName, std::function<void(bool)> onDone) override;
    bool IsRewardedVideoAvailable() override { return false; }
    void ShowRewardedVideo(const std::string& placementName,
                           std::function<void(bool)> rewardedFinished) override;
    // No banner shows, so onDone is never called.
    void ShowBanner(std::function<void()> onDone) override;
    void HideBanner() override {}
    void ShowTestSuite() override;
};

}  // namespace game
