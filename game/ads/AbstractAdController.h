#pragma once
#include <string>

#include "game/ads/IAdController.h"
#include "game/ads/IAdTimer.h"

namespace game {

// The checks, state and events every advert backend shares. A backend starts its adverts in the
// Start* hooks (called once a show passed its checks) and reports back through the completion
// entry points (OnInterClosed, OnInterShowFail, OnRvClosed, OnRvShowFail, OnBannerShowed,
// OnBannerHided, OnBannerShowFail).
//
// Order of the checks: internet, the ad timer (interstitials only), a full-screen advert open, then
// the backend's own availability (CanShow* of a subclass).
class AbstractAdController : public IAdController {
  public:
    explicit AbstractAdController(IAdTimer& adTimer) : _adTimer(adTimer) {}

    bool IsBannerShown() const override { return _isBannerShown; }
    bool CanShowInterstitial() override;
    bool HasInternetConnection() override;
    float GetBannerHeight() override { return 150; }
    bool ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    bool RequestInterstitial(const std::string& placement) override;
    bool ShowInterstitial(const std::string& placement) override;
    bool CanShowRv(AdFailReason& failReason) override;
    bool ShowRv(const std::string& placement) override;

    // The verdict with its reason (the public CanShowInterstitial() drops the reason).
    virtual bool CanShowInterstitial(AdFailReason& failReason);

    // Completion entry points.
    virtual void BannerHeightChanged();
    virtual void OnBannerHided();
    virtual void OnBannerShowed();
    virtual void OnBannerShowFail(AdFailReason reason);
    virtual void OnInterClosed();
    virtual void OnInterShowFail(AdFailReason reason);
    virtual void OnRvClosed(bool isSuccess);
    virtual void OnRvShowFail(AdFailReason reason);

    IAdTimer& AdTimer() { return _adTimer; }
    const std::string& LastInterstitialPlacement() const { return _lastInterstitialPlacement; }
    const std::string& LastRvPlacement() const { return _lastRvPlacement; }
    const std::string& LastBannerPlacement() const { return _lastBannerPlacement; }
    bool IsFullscreenAdOpened() const { return _isFullscreenAdOpened; }

  protected:
    // The backend's part: start what passed its checks; hide the banner (then report OnBannerHided).
    virtual void StartInterstitial(const std::string& placement) = 0;
    virtual void StartRv(const std::string& placement) = 0;
    virtual void StartBanner(const std::string& placement) = 0;
    virtual void StopBanner() = 0;

    void SetFullscreenAdOpened(bool opened) { _isFullscreenAdOpened = opened; }

  private:
    IAdTimer& _adTimer;
    std::string _lastInterstitialPlacement, _lastRvPlacement, _lastBannerPlacement;
    bool _isBannerShown = false;
    bool _isFullscreenAdOpened = false;
};

}  // namespace game
