#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/analytics/VelmoraAnalytics.h"
#include "game/sdk/LocalAnalyticsManager.h"
#include "game/sdk/ScriptedAdvertisementManager.h"
#include "game/sdk/VelmoraSDK.h"
#include "tests/game/level/LevelTestSupport.h"

using namespace game;

namespace {

class LocalSdkTest : public level_test::LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        VelmoraSDK::UseLocalSubstitute();
    }
};

TEST_F(LocalSdkTest, AnalyticsEventsAreJsonLinesInTheDataDirectory) {
    VelmoraAnalytics::CustomEvent("Level Start:Theme001 Level001", 0);
    VelmoraAnalytics::CustomEvent("Quote \" and \\ back", 1.5f);
    std::ifstream in(engine::Paths::DataDir() / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "Level Start:Theme001 Level001");
    EXPECT_EQ(lines[0]["value"], 0.0);
    EXPECT_EQ(lines[1]["name"], "Quote \" and \\ back");
    EXPECT_EQ(lines[1]["value"], 1.5);
    EXPECT_EQ(log.Count("analytics {\"name\":\"Level Start:Theme001 Level001\""), 1);
}

TEST_F(LocalSdkTest, NoAdvertsAndNoPrivacyFormEachCallbackOnce) {
    auto& ads = VelmoraSDK::Advertisement();
    EXPECT_FALSE(ads.IsInterstitialAvailable());
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    std::vector<std::string> calls;
    ads.ShowInterstitial("Game Screen", [&](bool shown) { calls.push_back(shown ? "shown" : "not shown"); });
    ads.ShowRewardedVideo("Double", [&](bool earned) { calls.push_back(earned ? "earned" : "not earned"); });
    ads.ShowBanner([&] { calls.push_back("banner"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"not shown", "not earned"}));
    EXPECT_FALSE(VelmoraSDK::Privacy().CountryHasPolicy());
    int dismissed = 0;
    VelmoraSDK::Privacy().ShowPrivacyForm([&] { ++dismissed; });
    EXPECT_EQ(dismissed, 1);
}

TEST_F(LocalSdkTest, UnwritableDataDirectoryIsLoggedNotThrown) {
    std::filesystem::create_directories(engine::Paths::DataDir() /
                                        "analytics.jsonl");  // a directory in the way
    VelmoraAnalytics::CustomEvent("x", 0);
    EXPECT_EQ(log.CountErrors("Can`t write analytics event"), 1);
}

TEST_F(LocalSdkTest, ScriptedAdvertsAnswerAsScripted) {
    auto ads = std::make_shared<ScriptedAdvertisementManager>();
    VelmoraSDK::SetManagers(ads, nullptr, nullptr);
    ads->InterstitialAvailable = true;
    ads->InterstitialResults = {false};
    std::vector<bool> results;
    VelmoraSDK::Advertisement().ShowInterstitial("a", [&](bool r) { results.push_back(r); });
    VelmoraSDK::Advertisement().ShowInterstitial("b", [&](bool r) { results.push_back(r); });
    ads->Hold = true;
    VelmoraSDK::Advertisement().ShowRewardedVideo("c", [&](bool r) { results.push_back(r); });
    EXPECT_EQ(results.size(), 2u);
    ads->FinishRewarded(true);
    ads->FinishRewarded(true);  // only one callback per call
    EXPECT_EQ(results, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(ads->Placements, (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
