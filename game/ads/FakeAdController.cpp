/*
 * Runs the advert flow on local screens instead of a network. The base class's checks come first
 * and this class adds its own refusals. A start method only opens a screen; the outcome comes back
 * later through the screen's events, which the constructor routes to the base class's handlers.
 */
#include "game/ads/FakeAdController.h"

namespace game {

FakeAdController::FakeAdController(IAdTimer& adTimer, FakeAdScreen& adScreen, FakeAdAvailability availability)
    : AbstractAdController(adTimer), _adScreen(&adScreen), _availability(availability) {
    _interClose = adScreen.OnInterstitialClose.Subscribe([this] { OnInterClosed(); });
    _rvClose = adScreen.OnRvClose.Subscribe([this](bool accepted) { OnRvClosed(accepted); });
    _bannerShow = adScreen.OnBannerShow.Subscribe([this] { OnBannerShowed(); });
    _bannerHide = adScreen.OnBannerHide.Subscribe([this] { OnBannerHided(); });
}

bool FakeAdController::HasInternetConnection() {
    // Offline answers false without asking the device; the other settings still depend on its real
    // connection.
    return _availability != FakeAdAvailability::Offline && AbstractAdController::HasInternetConnection();
}

bool FakeAdController::CanShowInterstitial(AdFailReason& failReason) {
    // A refusal by the base class keeps the reason it gave; AdNotLoaded is set only after the base
    // has agreed.
    if (!AbstractAdController::CanShowInterstitial(failReason)) return false;
    if (_availability == FakeAdAvailability::NotLoaded || !_adScreen) {
        failReason = AdFailReason::AdNotLoaded;
        return false;
    }
    return true;
}

bool FakeAdController::CanShowRv(AdFailReason& failReason) {
    if (!AbstractAdController::CanShowRv(failReason)) return false;
    // A vanished screen is refused here, because a video started without one would never raise its
    // close event.
    if (_availability == FakeAdAvailability::NotLoaded || !_adScreen) {
        failReason = AdFailReason::AdNotLoaded;
        return false;
    }
    return true;
}

void FakeAdController::StartInterstitial(const std::string&) {
    if (auto* screen = _adScreen.Get()) screen->ShowInterstitial();
}

void FakeAdController::StartRv(const std::string&) {
    if (auto* screen = _adScreen.Get()) screen->ShowRv();
}

void FakeAdController::StartBanner(const std::string&) {
    // Nothing loads: no banner comes up either.
    if (_availability == FakeAdAvailability::NotLoaded) return;
    // The banner is reported as shown through the screen's OnBannerShow, which is not raised when
    // the screen has no banner object.
    if (auto* screen = _adScreen.Get()) screen->SetBannerState(true);
}

void FakeAdController::StopBanner() {
    if (auto* screen = _adScreen.Get()) screen->SetBannerState(false);
}

}  // namespace game
