#pragma once

namespace game {

// Decides when interstitials may run; hears of every interstitial and rewarded video shown.
class IAdTimer {
  public:
    virtual ~IAdTimer() = default;
    virtual bool CanShowInterstitial() = 0;
    virtual void OnInterstitialShow() = 0;
    virtual void OnRvShow(bool isSuccess) = 0;
};

}  // namespace game
