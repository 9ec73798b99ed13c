#include "game/ads/AbstractAdController.h"

#include "game/ads/InternetConnection.h"

namespace game {

bool AbstractAdController::HasInternetConnection() {
    return InternetConnection::HasConnection();
}

bool AbstractAdController::CanShowInterstitial() {
    AdFailReason reason = AdFailReason::Unknown;
    return CanShowInterstitial(reason);
}

bool AbstractAdController::CanShowInterstitial(AdFailReason& failReason) {
    failReason = AdFailReason::Unknown;
    if (!HasInternetConnection()) {
        failReason = AdFailReason::HasNoInternetConnection;
        return false;
    }
    if (!_adTimer.CanShowInterstitial()) {
        failReason = AdFailReason::LockedByTimer;
        return false;
    }
    if (_isFullscreenAdOpened) {
        failReason = AdFailReason::AlreadyShowingOtherAdvertisment;
        return false;
    }
    return true;
}

bool AbstractAdController::RequestInterstitial(const std::string& placement) {
    if (!CanShowInterstitial()) return false;
    std::string p = placement;
    _onInterstitialRequested.Invoke(p);
    return true;
}

bool AbstractAdController::ShowInterstitial(const std::string& placement) {
    // Handlers may show another advert: they get their own copy of the placement.
    std::string p = placement;
    _onBeforeShowInterstitial.Invoke(p);
    AdFailReason reason = AdFailReason::Unknown;
    if (!CanShowInterstitial(reason)) {
        _onInterstitialShowFailed.Invoke(p, reason);
        return false;
    }
    _lastInterstitialPlacement = p;
    _isFullscreenAdOpened = true;
    StartInterstitial(p);
    return true;
}

void AbstractAdController::OnInterClosed() {
    _isFullscreenAdOpened = false;
    _adTimer.OnInterstitialShow();
    std::string p = _lastInterstitialPlacement;
    _onInterstitialClose.Invoke(p);
}

void AbstractAdController::OnInterShowFail(AdFailReason reason) {
    _isFullscreenAdOpened = false;
    std::string p = _lastInterstitialPlacement;
    _onInterstitialShowFailed.Invoke(p, reason);
}

bool AbstractAdController::CanShowRv(AdFailReason& failReason) {
    failReason = AdFailReason::Unknown;
    if (!HasInternetConnection()) {
        failReason = AdFailReason::HasNoInternetConnection;
        return false;
    }
    if (_isFullscreenAdOpened) {
        failReason = AdFailReason::AlreadyShowingOtherAdvertisment;
        return false;
    }
    return true;
}

bool AbstractAdController::ShowRv(const std::string& placement) {
    std::string p = placement;
    _onBeforeShowRv.Invoke(p);
    AdFailReason reason = AdFailReason::Unknown;
    if (!CanShowRv(reason)) {
        _onRvShowFailed.Invoke(p, reason);
        return false;
    }
    _lastRvPlacement = p;
    _isFullscreenAdOpened = true;
    StartRv(p);
    return true;
}

void AbstractAdController::OnRvClosed(bool isSuccess) {
    _isFullscreenAdOpened = false;
    _adTimer.OnRvShow(isSuccess);
    std::string p = _lastRvPlacement;
    _onRvShown.Invoke(isSuccess, p);
}

void AbstractAdController::OnRvShowFail(AdFailReason reason) {
    _isFullscreenAdOpened = false;
    std::string p = _lastRvPlacement;
    _onRvShowFailed.Invoke(p, reason);
}

bool AbstractAdController::ShowBanner(const std::string& placement) {
    // No internet: refused silently.
    if (!HasInternetConnection()) return false;
    std::string p = placement;
    _onBeforeShowBanner.Invoke(p);
    _lastBannerPlacement = p;
    StartBanner(p);
    return true;
}

void AbstractAdController::HideBanner() {
    std::string p = _lastBannerPlacement;
    _onBeforeHideBanner.Invoke(p);
    StopBanner();
}

void AbstractAdController::BannerHeightChanged() {
    _onBannerHeightChanged.Invoke();
}

void AbstractAdController::OnBannerShowed() {
    _isBannerShown = true;
    std::string p = _lastBannerPlacement;
    _onBannerShow.Invoke(p);
}

void AbstractAdController::OnBannerHided() {
    _isBannerShown = false;
    std::string p = _lastBannerPlacement;
    _onBannerHide.Invoke(p);
}

void AbstractAdController::OnBannerShowFail(AdFailReason reason) {
    std::string p = _lastBannerPlacement;
    _onBannerShowFailed.Invoke(p, reason);
}

}  // namespace game
