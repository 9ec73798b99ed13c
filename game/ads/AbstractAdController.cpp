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
    Raise(OnInterstitialRequested, p);
    return true;
}

bool AbstractAdController::ShowInterstitial(const std::string& placement) {
    // Handlers may show another advert: they get their own copy of the placement.
    std::string p = placement;
    Raise(OnBeforeShowInterstitial, p);
    AdFailReason reason = AdFailReason::Unknown;
    if (!CanShowInterstitial(reason)) {
        Raise(OnInterstitialShowFailed, p, reason);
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
    Raise(OnInterstitialClose, p);
}

void AbstractAdController::OnInterShowFail(AdFailReason reason) {
    _isFullscreenAdOpened = false;
    std::string p = _lastInterstitialPlacement;
    Raise(OnInterstitialShowFailed, p, reason);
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
    Raise(OnBeforeShowRv, p);
    AdFailReason reason = AdFailReason::Unknown;
    if (!CanShowRv(reason)) {
        Raise(OnRvShowFailed, p, reason);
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
    Raise(OnRvShown, isSuccess, p);
}

void AbstractAdController::OnRvShowFail(AdFailReason reason) {
    _isFullscreenAdOpened = false;
    std::string p = _lastRvPlacement;
    Raise(OnRvShowFailed, p, reason);
}

bool AbstractAdController::ShowBanner(const std::string& placement) {
    // No internet: refused silently.
    if (!HasInternetConnection()) return false;
    std::string p = placement;
    Raise(OnBeforeShowBanner, p);
    _lastBannerPlacement = p;
    StartBanner(p);
    return true;
}

void AbstractAdController::HideBanner() {
    std::string p = _lastBannerPlacement;
    Raise(OnBeforeHideBanner, p);
    StopBanner();
}

void AbstractAdController::BannerHeightChanged() {
    Raise(OnBannerHeightChanged);
}

void AbstractAdController::OnBannerShowed() {
    _isBannerShown = true;
    std::string p = _lastBannerPlacement;
    Raise(OnBannerShow, p);
}

void AbstractAdController::OnBannerHided() {
    _isBannerShown = false;
    std::string p = _lastBannerPlacement;
    Raise(OnBannerHide, p);
}

void AbstractAdController::OnBannerShowFail(AdFailReason reason) {
    std::string p = _lastBannerPlacement;
    Raise(OnBannerShowFailed, p, reason);
}

}  // namespace game
