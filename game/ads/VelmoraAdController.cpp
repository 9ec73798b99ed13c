#include "game/ads/VelmoraAdController.h"

#include "game/sdk/VelmoraSDK.h"
#include "game/support/AsyncExtensions.h"

namespace game {

VelmoraAdController::VelmoraAdController(IAdTimer& adTimer, int maxInterRetryCount)
    : AbstractAdController(adTimer), _maxInterRetryCount(maxInterRetryCount) {}

VelmoraAdController::~VelmoraAdController() {
    Dispose();
}

AdvertisementManager& VelmoraAdController::Sdk() {
    return VelmoraSDK::Advertisement();
}

void VelmoraAdController::Dispose() {
    *_alive = false;
    AsyncExtensions::CancelDispose(_interCancel);
    _bannerHeightSubscription.Reset();
    _isBannerSubscribed = false;
}

bool VelmoraAdController::CanShowInterstitial(AdFailReason& failReason) {
    if (!AbstractAdController::CanShowInterstitial(failReason)) return false;
    if (!Sdk().IsInterstitialAvailable()) {
        failReason = AdFailReason::AdNotLoaded;
        return false;
    }
    return true;
}

bool VelmoraAdController::CanShowRv(AdFailReason& failReason) {
    if (!AbstractAdController::CanShowRv(failReason)) return false;
    if (!Sdk().IsRewardedVideoAvailable()) {
        failReason = AdFailReason::AdNotLoaded;
        return false;
    }
    return true;
}

void VelmoraAdController::StartInterstitial(const std::string& placement) {
    std::weak_ptr<bool> alive = _alive;
    Sdk().ShowInterstitial(placement, [this, alive](bool wasShowed) {
        if (auto a = alive.lock(); a && *a) OnInterstitialDone(wasShowed);
    });
}

void VelmoraAdController::OnInterstitialDone(bool wasShowed) {
    if (wasShowed) {
        _interRetryCount = 0;
        OnInterClosed();
        return;
    }
    ++_interRetryCount;
    if (_interRetryCount < _maxInterRetryCount) {
        AsyncExtensions::CreateToken(_interCancel);
        AsyncExtensions::InvokeDelayed(
            this, RETRY_DELAY, _interCancel,
            [this] {
                SetFullscreenAdOpened(false);
                ShowInterstitial(LastInterstitialPlacement());
            },
            true);
        return;
    }
    AsyncExtensions::CancelDispose(_interCancel);
    OnInterShowFail(AdFailReason::AdNotLoaded);
}

void VelmoraAdController::StartRv(const std::string& placement) {
    std::weak_ptr<bool> alive = _alive;
    Sdk().ShowRewardedVideo(placement, [this, alive](bool earned) {
        if (auto a = alive.lock(); a && *a) OnRvClosed(earned);
    });
}

void VelmoraAdController::StartBanner(const std::string&) {
    if (!_isBannerSubscribed) {
        _bannerHeightSubscription = Sdk().OnBannerHeightChange.Subscribe([this](float height) {
            _bannerHeight = height;
            BannerHeightChanged();
        });
        _isBannerSubscribed = true;
    }
    std::weak_ptr<bool> alive = _alive;
    Sdk().ShowBanner([this, alive] {
        if (auto a = alive.lock(); a && *a) OnBannerShowed();
    });
}

void VelmoraAdController::StopBanner() {
    Sdk().HideBanner();
    if (_isBannerSubscribed) {
        _bannerHeightSubscription.Reset();
        _isBannerSubscribed = false;
    }
    OnBannerHided();
}

}  // namespace game
