#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AbstractAdEventSender.h"
#include "game/ads/AdProviders.h"
#include "game/ads/BannerComponents.h"
#include "game/ads/FakeAdController.h"
#include "game/ads/SimpleAdTimer.h"
#include "game/ads/VelmoraAdController.h"
#include "game/sdk/ScriptedAdvertisementManager.h"
#include "game/sdk/VelmoraSDK.h"
#include "tests/support/EngineFixture.h"

namespace {
using game::AdFailReason;

// A timer the test opens and closes.
struct SwitchTimer : game::IAdTimer {
    bool open = true;
    std::vector<std::string> heard;
    bool CanShowInterstitial() override { return open; }
    void OnInterstitialShow() override { heard.push_back("inter"); }
    void OnRvShow(bool ok) override { heard.push_back(ok ? "rv+" : "rv-"); }
};

// Every event of a controller, in order, as "Event(placement[,reason])".
struct Recorder {
    std::vector<std::string> events;
    std::vector<engine::Subscription> keep;
    explicit Recorder(game::IAdController& c) {
        auto placed = [this](const char* name) {
            return
                [this, name](const std::string& p) { events.push_back(std::string(name) + "(" + p + ")"); };
        };
        auto failed = [this](const char* name) {
            return [this, name](const std::string& p, AdFailReason r) {
                events.push_back(std::string(name) + "(" + p + "," + game::AdFailReasonName(r) + ")");
            };
        };
        keep.push_back(c.OnInterstitialRequested.Subscribe(placed("Requested")));
        keep.push_back(c.OnBeforeShowInterstitial.Subscribe(placed("BeforeInter")));
        keep.push_back(c.OnInterstitialShowFailed.Subscribe(failed("InterFailed")));
        keep.push_back(c.OnInterstitialClose.Subscribe(placed("InterClose")));
        keep.push_back(c.OnBeforeShowRv.Subscribe(placed("BeforeRv")));
        keep.push_back(c.OnRvShowFailed.Subscribe(failed("RvFailed")));
        keep.push_back(c.OnRvShown.Subscribe([this](bool earned, const std::string& p) {
            events.push_back(std::string("RvShown(") + (earned ? "true" : "false") + "," + p + ")");
        }));
        keep.push_back(c.OnBeforeShowBanner.Subscribe(placed("BeforeBanner")));
        keep.push_back(c.OnBannerShow.Subscribe(placed("BannerShow")));
        keep.push_back(c.OnBeforeHideBanner.Subscribe(placed("BeforeHideBanner")));
        keep.push_back(c.OnBannerHide.Subscribe(placed("BannerHide")));
    }
};

// The SDK controller over the scripted SDK, on a headless engine.
class SdkAdTest : public testing_support::EngineFixture {
  protected:
    SdkAdTest() {
        sdk = std::make_shared<game::ScriptedAdvertisementManager>();
        sdk->InterstitialAvailable = sdk->RewardedVideoAvailable = true;
        game::VelmoraSDK::SetManagers(sdk, nullptr, nullptr);
    }
    ~SdkAdTest() override { game::VelmoraSDK::UseLocalSubstitute(); }
    std::shared_ptr<game::ScriptedAdvertisementManager> sdk;
    SwitchTimer timer;
};

// The checks in their order: internet, the timer (interstitials only), a full-screen advert open,
// the network's availability. A refused show raises its before-event first, then the failure.
TEST_F(SdkAdTest, ShowsAreRefusedByTheFirstCheckThatFails) {
    struct Case {
        const char* what;
        bool internet, timerOpen, videoOpen, available;
        const char* interReason;  // nullptr: shown
        const char* rvReason;
    };
    const Case cases[] = {
        {"everything fine", true, true, false, true, nullptr, nullptr},
        {"offline", false, true, false, true, "HasNoInternetConnection", "HasNoInternetConnection"},
        {"offline and locked", false, false, true, false, "HasNoInternetConnection",
         "HasNoInternetConnection"},
        {"locked by the timer", true, false, false, true, "LockedByTimer", nullptr},
        {"locked with a video open", true, false, true, true, "LockedByTimer",
         "AlreadyShowingOtherAdvertisment"},
        {"a video is open", true, true, true, true, "AlreadyShowingOtherAdvertisment",
         "AlreadyShowingOtherAdvertisment"},
        {"nothing loaded", true, true, false, false, "AdNotLoaded", "AdNotLoaded"},
    };
    for (const auto& c : cases) {
        for (bool rv : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (rv ? " (rv)" : " (inter)"));
            platform.internetReachable = true;
            timer.open = c.timerOpen;
            sdk->Hold = true;
            sdk->InterstitialAvailable = sdk->RewardedVideoAvailable = true;
            game::VelmoraAdController controller(timer, 15);
            if (c.videoOpen) {
                ASSERT_TRUE(controller.ShowRv("first"));
            }
            platform.internetReachable = c.internet;
            sdk->InterstitialAvailable = sdk->RewardedVideoAvailable = c.available;
            Recorder rec(controller);
            const char* reason = rv ? c.rvReason : c.interReason;
            bool shown = rv ? controller.ShowRv("P") : controller.ShowInterstitial("P");
            EXPECT_EQ(shown, reason == nullptr);
            std::vector<std::string> expected = {rv ? "BeforeRv(P)" : "BeforeInter(P)"};
            if (reason)
                expected.push_back(std::string(rv ? "RvFailed" : "InterFailed") + "(P," + reason + ")");
            EXPECT_EQ(rec.events, expected);
            controller.Dispose();
        }
    }
}

TEST_F(SdkAdTest, RequestingAnInterstitialThatCannotRunRaisesNothing) {
    game::VelmoraAdController controller(timer, 15);
    Recorder rec(controller);
    timer.open = false;
    EXPECT_FALSE(controller.RequestInterstitial("P"));
    EXPECT_TRUE(rec.events.empty());
    timer.open = true;
    EXPECT_TRUE(controller.RequestInterstitial("P"));
    EXPECT_EQ(rec.events, std::vector<std::string>{"Requested(P)"});
}

// A show the network could not make is tried again 0.1 s later through the whole show, until the
// configured number of attempts in a row has failed.
TEST_F(SdkAdTest, FailedInterstitialShowsAreRetriedThenReported) {
    {
        sdk->InterstitialResults = {false, false, false, true};
        game::VelmoraAdController controller(timer, 15);
        Recorder rec(controller);
        ASSERT_TRUE(controller.ShowInterstitial("Game Screen"));
        EXPECT_TRUE(controller.IsFullscreenAdOpened());  // between attempts nothing else may start
        StepSeconds(1);
        std::vector<std::string> expected(4, "BeforeInter(Game Screen)");  // the first show and 3 retries
        expected.push_back("InterClose(Game Screen)");                     // and no failure
        EXPECT_EQ(rec.events, expected);
        EXPECT_FALSE(controller.IsFullscreenAdOpened());
        EXPECT_EQ(timer.heard, std::vector<std::string>{"inter"});
    }
    {
        sdk->InterstitialResults = {false};
        game::VelmoraAdController controller(timer, 1);
        Recorder rec(controller);
        ASSERT_TRUE(controller.ShowInterstitial("P"));
        EXPECT_EQ(rec.events, (std::vector<std::string>{"BeforeInter(P)", "InterFailed(P,AdNotLoaded)"}));
        StepSeconds(1);
        EXPECT_EQ(rec.events.size(), 2u);
        EXPECT_FALSE(controller.IsFullscreenAdOpened());
    }
}

TEST(AdTimerTest, InterstitialsWaitForTheStartupDelayThenTheLastAdvertsTime) {
    engine::HeadlessPlatform platform;
    platform.fixedDelta = 1.0f;  // one real second a frame
    engine::Engine engine(platform);
    game::SimpleAdTimer timer({60, 30, 90});
    auto stepTo = [&](double seconds) {
        while (engine::Time::realtimeSinceStartup() < seconds) engine.Frame();
    };
    stepTo(30);
    EXPECT_FALSE(timer.CanShowInterstitial());
    stepTo(60);
    EXPECT_TRUE(timer.CanShowInterstitial());
    timer.OnRvShow(true);  // with reward: RvTimer (90)
    stepTo(60 + 89);
    EXPECT_FALSE(timer.CanShowInterstitial());
    stepTo(60 + 90);
    EXPECT_TRUE(timer.CanShowInterstitial());
    timer.OnRvShow(false);  // without: InterTimer (30)
    stepTo(150 + 29);
    EXPECT_FALSE(timer.CanShowInterstitial());
    stepTo(150 + 30);
    EXPECT_TRUE(timer.CanShowInterstitial());
}

TEST_F(SdkAdTest, BannerShowsHidesAndReportsItsHeight) {
    game::VelmoraAdController controller(timer, 15);
    Recorder rec(controller);
    EXPECT_EQ(controller.GetBannerHeight(), 0.0f);
    ASSERT_TRUE(controller.ShowBanner("Menu"));
    EXPECT_TRUE(controller.IsBannerShown());
    sdk->ReportBannerHeight(120.0f);
    EXPECT_EQ(controller.GetBannerHeight(), 120.0f);

    auto* element = engine::SceneObject::Create("Bottom Bar");
    element->SetActive(false);
    element->AddComponent<engine::RectTransform>();
    auto* mover = element->AddComponent<game::ChangePositionByBanner>();
    mover->_defaultPosition = 10;
    mover->Construct(engine::Optional<game::IAdController>(&controller));
    element->SetActive(true);
    auto y = [&] { return element->GetComponent<engine::RectTransform>()->anchoredPosition().y; };
    EXPECT_EQ(y(), 10 + 40 + 120);
    controller.HideBanner();
    EXPECT_FALSE(controller.IsBannerShown());
    EXPECT_EQ(y(), 10);
    EXPECT_EQ(sdk->BannerHides, 1);
    EXPECT_EQ(rec.events, (std::vector<std::string>{"BeforeBanner(Menu)", "BannerShow(Menu)",
                                                    "BeforeHideBanner(Menu)", "BannerHide(Menu)"}));
    // Later height reports no longer reach a hidden banner's controller.
    sdk->ReportBannerHeight(300.0f);
    EXPECT_EQ(controller.GetBannerHeight(), 120.0f);
}

TEST_F(SdkAdTest, WithoutInternetTheBannerIsRefusedSilently) {
    game::VelmoraAdController controller(timer, 15);
    game::VelmoraAdEventSender sender(controller);
    Recorder rec(controller);
    platform.internetReachable = false;
    engine::LogCapture log;
    EXPECT_FALSE(controller.ShowBanner("Menu"));
    EXPECT_TRUE(rec.events.empty());
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(sdk->BannerShows, 0);
}

// The provider picked: a development build (the tests') takes the editor's, else the build's.
TEST(AdInstallerTest, PicksTheEditorsProviderInDevelopmentBuilds) {
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform);
    game::AdInstaller installer;
    auto velmora = std::make_shared<game::VelmoraAdProvider>();
    installer._adInBuild = velmora;
    EXPECT_EQ(installer.Chosen(), velmora.get());
    auto fake = std::make_shared<game::FakeAdProvider>();
    installer._adInEditor = fake;
#ifdef HOG_DEVELOPMENT_BUILD
    EXPECT_EQ(installer.Chosen(), fake.get());
#else
    EXPECT_EQ(installer.Chosen(), velmora.get());
#endif
    game::AdInstaller none;
    engine::DiContainer container;
    container.Install(none);
    EXPECT_EQ(container.TryResolve<game::IAdController>(), nullptr);
}

}  // namespace
