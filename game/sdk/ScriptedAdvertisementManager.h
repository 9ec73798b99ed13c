#pragma once
#include <deque>
#include <string>
#include <vector>

#include "game/sdk/AdvertisementManager.h"

namespace game {

// Test double of the advert networks: availability is set by the test, and each Show answers with the
// next scripted result (or holds the callback until the test calls Finish* when Hold is set).
class ScriptedAdvertisementManager : public AdvertisementManager {
  public:
    bool InterstitialAvailable = false;
    bool RewardedVideoAvailable = false;
    // Results of the next Show calls, in order; when empty a Show answers "available now".
    std::deque<bool> InterstitialResults;
    std::deque<bool> RewardedResults;
    // Keep callbacks pending instead of answering at once.
    bool Hold = false;

    std::vector<std::string> Placements;  // every Show call's placement, in order
    int BannerShows = 0, BannerHides = 0, TestSuites = 0;

    bool IsInterstitialAvailable() override { return InterstitialAvailable; }
    bool IsRewardedVideoAvailable() override { return RewardedVideoAvailable; }
    void ShowInterstitial(const std::string& placementName, std::function<void(bool)> onDone) override {
        Placements.push_back(placementName);
        pendingInterstitial_ = std::move(onDone);
        if (!Hold) FinishInterstitial(Next(InterstitialResults, InterstitialAvailable));
    }
    void ShowRewardedVideo(const std::string& placementName,
                           std::function<void(bool)> rewardedFinished) override {
        Placements.push_back(placementName);
        pendingRewarded_ = std::move(rewardedFinished);
        if (!Hold) FinishRewarded(Next(RewardedResults, RewardedVideoAvailable));
    }
    void ShowBanner(std::function<void()> onDone) override {
        ++BannerShows;
        if (onDone) onDone();
    }
    void HideBanner() override { ++BannerHides; }
    void ShowTestSuite() override { ++TestSuites; }

    void FinishInterstitial(bool shown) { Fire(pendingInterstitial_, shown); }
    void FinishRewarded(bool earned) { Fire(pendingRewarded_, earned); }
    void ReportBannerHeight(float height) { Raise(OnBannerHeightChange, height); }

  private:
    static bool Next(std::deque<bool>& results, bool fallback) {
        if (results.empty()) return fallback;
        bool r = results.front();
        results.pop_front();
        return r;
    }
    static void Fire(std::function<void(bool)>& pending, bool value) {
        auto callback = std::move(pending);
        pending = nullptr;
        if (callback) callback(value);
    }
    std::function<void(bool)> pendingInterstitial_;
    std::function<void(bool)> pendingRewarded_;
};

}  // namespace game
