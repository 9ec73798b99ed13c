#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Object.h"
#include "game/ads/AbstractAdController.h"
#include "game/ads/FakeAdScreen.h"

namespace game {

// What the substitute advert network answers: adverts load, nothing loads (refused as AdNotLoaded),
// or the device is offline (refused as HasNoInternetConnection).
enum class FakeAdAvailability { Loaded, NotLoaded, Offline };

// Adverts shown as the substitute screens of FakeAdScreen, so the game runs and is tested without an
// advert network. The banner height is always 150.
class FakeAdController : public AbstractAdController {
  public:
    FakeAdController(IAdTimer& adTimer, FakeAdScreen& adScreen,
                     FakeAdAvailability availability = FakeAdAvailability::Loaded);

    using AbstractAdController::CanShowInterstitial;
    bool CanShowInterstitial(AdFailReason& failReason) override;
    bool CanShowRv(AdFailReason& failReason) override;
    bool HasInternetConnection() override;

    FakeAdAvailability Availability() const { return _availability; }

  protected:
    void StartInterstitial(const std::string& placement) override;
    void StartRv(const std::string& placement) override;
    void StartBanner(const std::string& placement) override;
    void StopBanner() override;

  private:
    engine::Ref<FakeAdScreen> _adScreen;
    FakeAdAvailability _availability;
    engine::Subscription _interClose, _rvClose, _bannerShow, _bannerHide;
};

}  // namespace game
