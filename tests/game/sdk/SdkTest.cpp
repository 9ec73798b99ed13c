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

// The file lives in the player's data folder: it is rotated at its size limit, one old file kept.
TEST_F(LocalSdkTest, AnalyticsFileIsRotatedAtItsLimitKeepingOneOldFile) {
    const auto file = LocalAnalyticsManager::FilePath();
    auto old = file;
    old += ".1";
    const std::string filler(LocalAnalyticsManager::MAX_FILE_BYTES - 10, 'x');
    for (const char* round : {"first", "second"}) {
        SCOPED_TRACE(round);
        {
            std::ofstream out(file, std::ios::trunc);
            out << round << filler << '\n';
        }
        VelmoraAnalytics::CustomEvent("over the limit", 0);
        VelmoraAnalytics::CustomEvent("next", 0);
        ASSERT_TRUE(std::filesystem::exists(old));
        std::ifstream in(old);
        std::string first;
        std::getline(in, first);
        EXPECT_EQ(first.rfind(round, 0), 0u) << "the old file is the one just rotated";
        EXPECT_LE(std::filesystem::file_size(file), 100u);
        std::ifstream current(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(current, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_NE(lines[0].find("over the limit"), std::string::npos);
    }
    EXPECT_TRUE(log.Errors().empty());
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
