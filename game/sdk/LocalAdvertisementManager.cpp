#include "game/sdk/LocalAdvertisementManager.h"

#include "engine/core/Log.h"

namespace game {

namespace {
const char* TAG = "SDK (local): ";
}

void LocalAdvertisementManager::ShowInterstitial(const std::string& placementName,
                                                 std::function<void(bool)> onDone) {
    engine::Log::Info(std::string(TAG) + "no interstitial for " + placementName);
    if (onDone) onDone(false);
}

void LocalAdvertisementManager::ShowRewardedVideo(const std::string& placementName,
                                                  std::function<void(bool)> rewardedFinished) {
    engine::Log::Info(std::string(TAG) + "no rewarded video for " + placementName);
    if (rewardedFinished) rewardedFinished(false);
}

void LocalAdvertisementManager::ShowBanner(std::function<void()>) {
    engine::Log::Info(std::string(TAG) + "no banner");
}

void LocalAdvertisementManager::ShowTestSuite() {
    engine::Log::Info(std::string(TAG) + "no advert networks to test");
}

}  // namespace game
