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
//
// Implementations raise the events (Raise(OnRvShown, earned, placement)); everyone else subscribes.
class IAdController : public engine::EventOwner<IAdController> {
  public:
    using PlacementEvent = engine::Event<IAdController, const std::string&>;
    using FailEvent = engine::Event<IAdController, const std::string&, AdFailReason>;
    // (reward earned, placement)
    using RvShownEvent = engine::Event<IAdController, bool, const std::string&>;

    virtual ~IAdController() = default;

    PlacementEvent OnInterstitialRequested;
    PlacementEvent OnBeforeShowInterstitial;
    FailEvent OnInterstitialShowFailed;
    PlacementEvent OnInterstitialClose;
    PlacementEvent OnBeforeShowRv;
    FailEvent OnRvShowFailed;
    RvShownEvent OnRvShown;
    PlacementEvent OnBeforeShowBanner;
    FailEvent OnBannerShowFailed;
    PlacementEvent OnBannerShow;
    PlacementEvent OnBeforeHideBanner;
    PlacementEvent OnBannerHide;
    engine::Event<IAdController> OnBannerHeightChanged;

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
