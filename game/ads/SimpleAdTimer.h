#pragma once
#include "game/ads/IAdTimer.h"

namespace game {

// The timer values of an advert provider, in whole seconds.
struct AdTimerSettings {
    int StartupShowDelay = 0;  // no interstitial during the app's first seconds
    int InterTimer = 0;        // after an interstitial, or a video without reward
    int RvTimer = 0;           // after a rewarded video that earned its reward
};

// Interstitials wait a number of real seconds since the last advert: first the start-up delay, then
// the interstitial or rewarded-video time, whichever advert was last.
class SimpleAdTimer : public IAdTimer {
  public:
    explicit SimpleAdTimer(AdTimerSettings config);

    bool CanShowInterstitial() override;
    void OnInterstitialShow() override;
    void OnRvShow(bool isSuccess) override;

  private:
    static float Now();

    AdTimerSettings _config;
    float _lastShowTime = 0;
    int _currentTimer;
};

}  // namespace game
