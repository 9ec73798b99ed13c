#pragma once
#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"
#include "game/ads/AbstractAdController.h"

namespace game {

class AdvertisementManager;

// Adverts through the publisher SDK. A failed interstitial show is tried again 0.1 s (real time)
// later, through the whole ShowInterstitial again, until `maxInterRetryCount` attempts in a row have
// failed; then it is reported as AdNotLoaded.
class VelmoraAdController : public AbstractAdController, public engine::IDisposable {
  public:
    static constexpr float RETRY_DELAY = 0.1f;

    VelmoraAdController(IAdTimer& adTimer, int maxInterRetryCount);
    ~VelmoraAdController() override;

    using AbstractAdController::CanShowInterstitial;
    bool CanShowInterstitial(AdFailReason& failReason) override;
    bool CanShowRv(AdFailReason& failReason) override;
    float GetBannerHeight() override { return _bannerHeight; }

    // Stops a pending retry and the banner height subscription.
    void Dispose() override;

  protected:
    void StartInterstitial(const std::string& placement) override;
    void StartRv(const std::string& placement) override;
    void StartBanner(const std::string& placement) override;
    void StopBanner() override;

  private:
    static AdvertisementManager& Sdk();
    void OnInterstitialDone(bool wasShowed);

    int _maxInterRetryCount;
    float _bannerHeight = 0;
    bool _isBannerSubscribed = false;
    engine::Subscription _bannerHeightSubscription;
    int _interRetryCount = 0;
    engine::CancellationTokenSource _interCancel{nullptr};
    // Answers from the SDK that arrive after this controller is gone are dropped.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace game
