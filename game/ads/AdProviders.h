#pragma once
#include <memory>

#include "engine/di/Installer.h"
#include "engine/scene/Object.h"
#include "game/ads/FakeAdController.h"
#include "game/ads/FakeAdScreen.h"
#include "game/ads/SimpleAdTimer.h"

namespace engine {
class DiContainer;
class SceneObject;
}  // namespace engine

namespace game {

// The bindings of one advert backend: its ad timer, controller, event sender and whatever else it
// needs, in that order. Carries the backend's configured values.
class AbstractAdProvider : public engine::Installer {
  public:
    // Whole seconds, none below 0.
    AdTimerSettings Timers;

    int StartupShowDelay() const { return Timers.StartupShowDelay; }
    int InterTimer() const { return Timers.InterTimer; }
    int RvTimer() const { return Timers.RvTimer; }

    void InstallBindings(engine::DiContainer& container) override;

  protected:
    // SimpleAdTimer under IAdTimer and itself, with these timers.
    virtual void BindAdTimer();
    virtual void BindAdController() = 0;
    virtual void BindAnalytics() = 0;
    virtual void BindOthers() = 0;

    engine::DiContainer* Container = nullptr;
};

// Release adverts: the SDK controller and its event sender, both made at once.
class VelmoraAdProvider : public AbstractAdProvider {
  public:
    int _maxInterstitialRetryCount = 15;  // at least 1

  protected:
    void BindAdController() override;
    void BindAnalytics() override;
    void BindOthers() override {}
};

// The substitute screens: a copy of the screen template that survives scene loads, the fake
// controller over it (made on first use) and the logging event sender (made at once).
class FakeAdProvider : public AbstractAdProvider {
  public:
    engine::Ref<engine::SceneObject> _adScreen;  // the FakeAdScreen template
    FakeAdAvailability Availability = FakeAdAvailability::Loaded;
    FakeAdAnswer AnswerWhenUntouched = FakeAdAnswer::None;
    float RewardDelay = 3;  // real seconds before a video's reward button shows

  protected:
    void BindAdController() override;
    void BindAnalytics() override;
    void BindOthers() override;
};

// Picks the advert backend: in a development build the editor's provider when set, otherwise the
// build's; with neither nothing is bound.
class AdInstaller : public engine::Installer {
  public:
    std::shared_ptr<AbstractAdProvider> _adInEditor;
    std::shared_ptr<AbstractAdProvider> _adInBuild;

    void InstallBindings(engine::DiContainer& container) override;
    // The provider InstallBindings uses.
    AbstractAdProvider* Chosen() const;
};

}  // namespace game
