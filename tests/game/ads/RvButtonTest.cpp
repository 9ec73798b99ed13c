/*
 * Follows a rewarded-video button from the press through the advert controller and its screen, and
 * back to the button's clicked, applied and not-applied events. The fixture wires the parts
 * together for each test and appends the button's events to one shared list, so a test checks both
 * which events came and in what order. Later tests change one link of that path: an interstitial
 * already open, a ticket that pays, screens that answer untouched, or a network that replies
 * inside the call. The last one reads back the log and the events file written along the way.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AbstractAdEventSender.h"
#include "game/ads/FakeAdController.h"
#include "game/ads/HogRvButton.h"
#include "game/ads/VelmoraAdController.h"
#include "game/currency/CurrencySystemLogic.h"
#include "game/events/GameEvents.h"
#include "game/save/CurrencySave.h"
#include "game/scenes/GameScenes.h"
#include "game/sdk/ScriptedAdvertisementManager.h"
#include "game/sdk/VelmoraSDK.h"
#include "tests/support/EngineFixture.h"

namespace {
namespace fs = std::filesystem;

// Allows an interstitial at any moment, so a ShowInterstitial call here cannot be refused for
// timing.
struct OpenTimer : game::IAdTimer {
    bool CanShowInterstitial() override { return true; }
    void OnInterstitialShow() override {}
    void OnRvShow(bool) override {}
};

// The substitute screens a player sees (the shipped template), the fake controller over them, and a
// rewarded-video button with a ticket currency, all injected from one container.
class RvButtonTest : public testing_support::EngineFixture {
  protected:
    // Members are initialised in declaration order, so tickets and record must stay declared
    // before currencies, which is built from them.
    RvButtonTest() : currencies({tickets}, [this]() -> game::CurrencySave& { return record; }) {
        auto* holder = engine::SceneObject::Create("Templates");
        holder->SetActive(false);
        auto* copy = container.Instantiate(*game::BuildFakeAdScreenTemplate(holder));
        screen = copy->GetComponent<game::FakeAdScreen>();
        controller = std::make_unique<game::FakeAdController>(timer, *screen);
        // The button must receive these very objects, because the tests subscribe to the
        // controller and add tickets to the currencies directly.
        container.BindInterfacesTo<game::FakeAdController, game::IAdController>().FromInstance(*controller);
        container.BindInterfacesTo<game::CurrencySystemLogic, game::ICurrencySystem>().FromInstance(
            currencies);

        auto* object = engine::SceneObject::Create("Video Button");
        // Kept inactive until its fields are set and its dependencies injected, so that the button
        // does not wake half prepared.
        object->SetActive(false);
        object->AddComponent<engine::RectTransform>();
        object->AddComponent<engine::Button>();
        button = object->AddComponent<game::HogRvButton>();
        button->Placement = "Test";
        button->_ticketsData = tickets;
        container.InjectHierarchy(*object);
        object->SetActive(true);
        keep.push_back(button->OnClicked.Subscribe([this] { heard.push_back("clicked"); }));
        keep.push_back(button->OnRewardApplied.Subscribe([this] { heard.push_back("applied"); }));
        keep.push_back(button->OnRewardNotApplied.Subscribe([this] { heard.push_back("not applied"); }));
        Step();
    }

    // A touch on the centre of a button of the advert screen.
    void Press(const engine::Ref<engine::Button>& b) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test
        // carries on without the tap.
        ASSERT_TRUE(b && b->gameObject().activeInHierarchy());
        Tap(b->gameObject().GetComponent<engine::RectTransform>()->worldRect().Center());
    }
    std::string Countdown() const { return screen->_rvCountdownText->text(); }

    game::CurrencyDataPtr tickets = [] {
        auto d = std::make_shared<game::CurrencyData>();
        d->_id = "Tickets";
        return d;
    }();
    game::CurrencySave record;
    game::CurrencySystemLogic currencies;
    engine::DiContainer container;
    OpenTimer timer;
    game::FakeAdScreen* screen = nullptr;
    std::unique_ptr<game::FakeAdController> controller;
    game::HogRvButton* button = nullptr;
    std::vector<std::string> heard;
    // Declared after heard so that it is destroyed first, and the handlers go before the list they
    // write to.
    std::vector<engine::Subscription> keep;
};

// The video screen offers closing early; its reward button comes after the countdown.
TEST_F(RvButtonTest, AWatchedVideoGrantsTheRewardAndAClosedOneDoesNot) {
    button->OnClick();
    // Only the start is reported at this point; the second event waits for the player's answer on
    // the screen.
    EXPECT_EQ(heard, std::vector<std::string>{"clicked"});
    EXPECT_TRUE(screen->IsRvShown());
    EXPECT_FALSE(screen->IsRewardOffered());
    Step();
    EXPECT_EQ(Countdown(), "Reward in 3");
    // The countdown shows the seconds left, rounded up: after about 1.5 of 3 seconds, 1.5 remain
    // and read as 2. The next 1.6 seconds bring the total to about 3.1, just past the end.
    StepSeconds(1.5f);
    EXPECT_EQ(Countdown(), "Reward in 2");
    StepSeconds(1.6f);
    ASSERT_TRUE(screen->IsRewardOffered());
    Press(screen->_rewardRvButton);
    EXPECT_EQ(heard, (std::vector<std::string>{"clicked", "applied"}));
    EXPECT_FALSE(screen->IsRvShown());
    // The controller must be free again as well as the screen, or the second click below would be
    // refused.
    EXPECT_FALSE(controller->IsFullscreenAdOpened());

    heard.clear();
    button->OnClick();
    Step(10);
    Press(screen->_closeRvButton);
    EXPECT_EQ(heard, (std::vector<std::string>{"clicked", "not applied"}));
    EXPECT_FALSE(screen->IsRvShown());
}

// The refusal comes back within OnClick, with no frame stepped. The controller's failure event
// arrives first, then the button's not applied; clicked is missing because no video started.
TEST_F(RvButtonTest, APressWhileAnInterstitialIsOpenIsAnsweredAtOnce) {
    std::vector<std::string> failures;
    auto failed = controller->OnRvShowFailed.Subscribe([&](const std::string& p, game::AdFailReason r) {
        failures.push_back(p + ":" + game::AdFailReasonName(r));
        // Written to the same list as the button's own events, which is what makes their relative
        // order visible.
        heard.push_back("failed");
    });
    ASSERT_TRUE(controller->ShowInterstitial("Game Screen"));
    button->OnClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"failed", "not applied"}));
    EXPECT_EQ(failures, std::vector<std::string>{"Test:AlreadyShowingOtherAdvertisment"});
    Press(screen->_closeInterstitialButton);
    EXPECT_FALSE(screen->IsInterstitialShown());
    EXPECT_EQ(heard.size(), 2u);  // closing the interstitial answers nothing more
}

// With one ticket held, the click takes the balance from 1 to 0 and applies the reward at once,
// without a clicked event. The second click finds 0 and goes to the controller.
TEST_F(RvButtonTest, ATicketPaysForTheRewardWithoutAVideo) {
    currencies.Add("Tickets", 1);
    std::vector<std::string> asked;
    // This event is raised even for a request that then fails, so an empty list shows that the
    // controller was not asked at all.
    auto before = controller->OnBeforeShowRv.Subscribe([&](const std::string& p) { asked.push_back(p); });
    button->OnClick();
    EXPECT_EQ(heard, std::vector<std::string>{"applied"});
    EXPECT_TRUE(asked.empty());
    EXPECT_FALSE(screen->IsRvShown());
    EXPECT_EQ(currencies.GetValue("Tickets"), 0.0f);
    button->OnClick();  // no ticket left: a video
    EXPECT_EQ(asked, std::vector<std::string>{"Test"});
    EXPECT_TRUE(screen->IsRvShown());
}

// A headless run nobody plays: the screens answer by themselves, as --ads asks.
TEST_F(RvButtonTest, UntouchedScreensAnswerByThemselves) {
    screen->_answerWhenUntouched = game::FakeAdAnswer::Watch;
    button->OnClick();
    // Just past the three-second countdown, since the reward can be taken only once it is offered.
    StepSeconds(3.2f);
    EXPECT_EQ(heard, (std::vector<std::string>{"clicked", "applied"}));
    screen->_answerWhenUntouched = game::FakeAdAnswer::Close;
    button->OnClick();
    StepSeconds(1.2f);
    // The list is not cleared between the two videos, so the second pair of events follows the
    // first.
    EXPECT_EQ(heard, (std::vector<std::string>{"clicked", "applied", "clicked", "not applied"}));
    ASSERT_TRUE(controller->ShowInterstitial("Game Screen"));
    StepSeconds(1.2f);
    EXPECT_FALSE(screen->IsInterstitialShown());
    EXPECT_FALSE(controller->IsFullscreenAdOpened());
}

// A network that answers inside the show call: the button still reports the video's start, then its
// reward, in that order.
TEST_F(RvButtonTest, AnAnswerGivenInsideTheShowIsNotLost) {
    auto sdk = std::make_shared<game::ScriptedAdvertisementManager>();
    sdk->RewardedVideoAvailable = true;
    // One result is used per show, in order: true for the first click, false for the second.
    sdk->RewardedResults = {true, false};
    // The managers are static and outlive this test, so the local substitute is put back at the
    // end. The checks in between are EXPECT, which do not leave the test before that.
    game::VelmoraSDK::SetManagers(sdk, nullptr, nullptr);
    game::VelmoraAdController velmora(timer, 15);
    // Replaces the injected fake controller, so the substitute screen plays no part here.
    button->Controller = &velmora;
    button->OnClick();
    button->OnClick();
    EXPECT_EQ(heard, (std::vector<std::string>{"clicked", "applied", "clicked", "not applied"}));
    // An answer that arrives before the show call has returned must not leave the button waiting
    // for another.
    EXPECT_FALSE(button->IsWaitingForVideo());
    velmora.Dispose();
    game::VelmoraSDK::UseLocalSubstitute();
}

// Every advert event is logged and reported on the events stream with its type and placement, and
// the reason's name on failures.
TEST_F(RvButtonTest, TheEventSenderLogsAndReportsEveryAdvertEvent) {
    // The process id keeps test processes running side by side from writing to the same file.
    fs::path file = fs::temp_directory_path() / ("hog_ad_events_" + std::to_string(::getpid()));
    ASSERT_TRUE(game::GameEvents::Open(file.string()));
    // Capturing starts before the sender exists, because its constructor already logs the notice
    // checked below.
    engine::LogCapture log;
    {
        // The inner block ends the sender's life before the events file is closed.
        game::SimpleAdEventSender sender(*controller);
        EXPECT_EQ(log.Count("<color=#3098EC>Ad Controller:</color> THERE`S NO CUSTOM EVENT SENDER FOR ADS!"),
                  1);
        button->OnClick();
        Press(screen->_closeRvButton);
        // Without internet the request is still announced before it fails, which gives two Trying
        // lines but only one shown and one failed.
        platform.internetReachable = false;
        button->OnClick();
    }
    game::GameEvents::Close();
    EXPECT_EQ(log.Count("<color=#3098EC>Ad Controller:</color> Trying to show RV. Placement:Test."), 2);
    EXPECT_EQ(
        log.Count(
            "<color=#3098EC>Ad Controller:</color> RV is shown. Placement:Test. IsRewardReceived:False."),
        1);
    EXPECT_EQ(log.CountErrors("<color=#3098EC>Ad Controller:</color> RV showing is failed! Placement:Test!. "
                              "ErrorMessage:HasNoInternetConnection"),
              1);
    std::vector<std::string> ads;
    std::ifstream in(file);
    // The file holds one JSON object per line, and events of other kinds may stand between the
    // advert ones.
    for (std::string line; std::getline(in, line);) {
        auto e = nlohmann::json::parse(line);
        if (e["event"] != "ad") continue;
        std::string text = e["name"].get<std::string>() + " " + e["type"].get<std::string>() + " " +
                           e["placement"].get<std::string>();
        // Reason and reward are present only on some events, so a closed video becomes "OnRvShown
        // rv Test no reward" while an announcement ends at its placement.
        if (e.contains("reason")) text += " " + e["reason"].get<std::string>();
        if (e.contains("reward")) text += e["reward"].get<bool>() ? " reward" : " no reward";
        ads.push_back(text);
    }
    fs::remove(file);
    EXPECT_EQ(ads, (std::vector<std::string>{"OnBeforeShowRv rv Test", "OnRvShown rv Test no reward",
                                             "OnBeforeShowRv rv Test",
                                             "OnRvShowFailed rv Test HasNoInternetConnection"}));
}

}  // namespace
