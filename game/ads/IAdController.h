#pragma once
#include <string>

#include "engine/core/Event.h"
#include "game/ads/AdFailReason.h"

namespace game {

// The one advertising service: interstitials, rewarded videos (RV) and the banner. It decides whether
// an advert may run now, starts it and reports every outcome with the caller's placement name.
// A show returning true started the advert and exactly one completion event (close, shown or
// show-failed) follows, possibly inside the call when the backend answers at once; false means the
// show-failed event was already raised (for banners: nothing was raised).
class IAdController {
  public:
    using PlacementEvent = engine::Event<const std::string&>;
    using FailEvent = engine::Event<const std::string&, AdFailReason>;
    // (reward earned, placement)
    using RvShownEvent = engine::Event<bool, const std::string&>;

    virtual ~IAdController() = default;

    virtual PlacementEvent& OnInterstitialRequested() = 0;
    virtual PlacementEvent& OnBeforeShowInterstitial() = 0;
    virtual FailEvent& OnInterstitialShowFailed() = 0;
    virtual PlacementEvent& OnInterstitialClose() = 0;
    virtual PlacementEvent& OnBeforeShowRv() = 0;
    virtual FailEvent& OnRvShowFailed() = 0;
    virtual RvShownEvent& OnRvShown() = 0;
    virtual PlacementEvent& OnBeforeShowBanner() = 0;
    virtual FailEvent& OnBannerShowFailed() = 0;
    virtual PlacementEvent& OnBannerShow() = 0;
    virtual PlacementEvent& OnBeforeHideBanner() = 0;
    virtual PlacementEvent& OnBannerHide() = 0;
    virtual engine::Event<>& OnBannerHeightChanged() = 0;

    virtual bool IsBannerShown() const = 0;
    // True (and OnInterstitialRequested) when an interstitial could be shown now; false raises nothing.
    virtual bool RequestInterstitial(const std::string& placement) = 0;
    virtual bool HasInternetConnection() = 0;
    virtual bool CanShowInterstitial() = 0;
    virtual bool ShowInterstitial(const std::string& placement) = 0;
    virtual bool CanShowRv(AdFailReason& failReason) = 0;
    virtual bool ShowRv(const std::string& placement) = 0;
    virtual bool ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    // In the units the banner offset of interface elements uses.
    virtual float GetBannerHeight() = 0;
};

}  // namespace game
