#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/content/ContentLoader.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// A tiny valid content folder; each test breaks one thing.
class ContentFixture : public ::testing::Test {
  public:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("hog_content_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "art" / "maps");
        fs::create_directories(dir / "levels");
        std::ofstream(dir / "art" / "maps" / "m.png") << "png";
        atlas = {{"texture", "objects.png"},
                 {"sprites",
                  {{"apple", {{"x", 0}, {"y", 0}, {"w", 10}, {"h", 10}}},
                   {"cup", {{"x", 10}, {"y", 0}, {"w", 10}, {"h", 10}}}}}};
        level = {
            {"name", "Kitchen"},
            {"map",
             {{"picture", "art/maps/m.png"}, {"rect", {{"x", -10}, {"y", -15}, {"w", 20}, {"h", 30}}}}},
            {"movementArea", {{"leftBottom", {-10, -15}}, {"rightTop", {10, 15}}}},
            {"camera", {{"maxSize", 10}}},
            {"segments", {{"columns", 2}, {"rows", 3}}},
            {"settings", {{"MaxCountOnField", 5}}},
            {"kinds", json::array({{{"Name", "Apple"}, {"Icon", "apple"}}})},
            {"objects",
             json::array({{{"id", "a1"}, {"kind", "apple"}, {"picture", "apple"}, {"position", {1, 2}}}})},
            {"decoys", json::array({{{"picture", "cup"}, {"position", {0, 0}}}})}};
        themes = {{"themes", json::array({{{"name", "Kitchen"}, {"levels", {"levels/a.json"}}}})}};
        ui = {{"pictures", {{"coin", {{"file", "art/ui/coin.png"}}}}}};
        currencies = {{"_currencies", json::array({{{"_id", "Coins"}, {"_icon", "coin"}},
                                                   {{"_id", "Gems"}, {"_icon", "coin"}}})},
                      {"_softCurrency", "Coins"}};
        ads = {{"Ad Installer", {{"_adInEditor", "Fake Ad Provider"}, {"_adInBuild", "Velmora Ad Provider"}}},
               {"Fake Ad Provider", {{"_startupShowDelay", 60}, {"_rewardDelay", 3}}},
               {"Velmora Ad Provider", {{"_interTime", 30}, {"_maxInterstitialRetryCount", 15}}}};
    }
    void TearDown() override { fs::remove_all(dir); }

    void Write() {
        std::ofstream(dir / "art" / "objects.json") << atlas.dump();
        std::ofstream(dir / "levels" / "a.json") << level.dump();
        std::ofstream(dir / "themes.json") << themes.dump();
        fs::create_directories(dir / "art" / "ui");
        fs::create_directories(dir / "config");
        std::ofstream(dir / "art" / "ui" / "ui.json") << ui.dump();
        std::ofstream(dir / "config" / "Currencies.json") << currencies.dump();
        std::ofstream(dir / "config" / "Ads.json") << ads.dump();
    }
    game::ContentProblems Load() {
        Write();
        game::ContentProblems problems;
        auto content = game::ContentLoader::Load(dir, problems);
        EXPECT_EQ(content.has_value(), problems.empty());
        return problems;
    }
    static bool Has(const game::ContentProblems& ps, const std::string& file, const std::string& field) {
        for (auto& p : ps)
            if (p.file == file && p.field == field) return true;
        return false;
    }

    fs::path dir;
    json atlas, level, themes, ui, currencies, ads;
};

TEST_F(ContentFixture, ValidContentLoadsEveryField) {
    Write();
    game::ContentProblems problems;
    auto content = game::ContentLoader::Load(dir, problems);
    ASSERT_TRUE(content) << (problems.empty() ? "" : problems[0].ToString());
    ASSERT_EQ(content->levels.size(), 1u);
    const auto& l = content->levels[0];
    EXPECT_EQ(l.file, "levels/a.json");
    EXPECT_EQ(l.segmentColumns, 2);
    EXPECT_EQ(l.objects[0].position, (engine::Vec2{1, 2}));
    EXPECT_EQ(l.MaxCountAtSegment, 2);  // default kept when absent
    EXPECT_EQ(content->themes[0].NextThemeUnlocksAfter, 3);
}

// Coins take the level's currency and sit above every picture of the map unless the file says otherwise.
TEST_F(ContentFixture, CoinsDefaultToTheLevelsCurrencyAboveTheMap) {
    level["settings"]["Currency"] = "Gems";
    level["objects"][0]["order"] = 70;
    level["decoys"][0]["order"] = 90;
    level["coins"] = {{{"id", "c1"}, {"position", {2, 3}}, {"amount", 5}},
                      {{"id", "c2"},
                       {"position", {4, 5}},
                       {"amount", 50},
                       {"rv", true},
                       {"currency", "Coins"},
                       {"order", 12}}};
    Write();
    game::ContentProblems problems;
    auto content = game::ContentLoader::Load(dir, problems);
    ASSERT_TRUE(content) << (problems.empty() ? "" : problems[0].ToString());
    const auto& coins = content->levels[0].coins;
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_EQ(coins[0].currency, "Gems");
    EXPECT_FALSE(coins[0].rv);
    EXPECT_GT(coins[0].order, 90);
    EXPECT_EQ(coins[0].position, (engine::Vec2{2, 3}));
    EXPECT_EQ(coins[1].currency, "Coins");
    EXPECT_TRUE(coins[1].rv);
    EXPECT_EQ(coins[1].order, 12);
    EXPECT_EQ(coins[1].amount, 50);
}

// Each broken file must give a problem naming the file and the field.
TEST_F(ContentFixture, EachKindOfProblemNamesFileAndField) {
    struct Case {
        const char* what;
        std::function<void(ContentFixture&)> breakIt;
        std::string file, field;
    };
    std::vector<Case> cases = {
        {"missing field", [](ContentFixture& f) { f.level.erase("camera"); }, "levels/a.json", "camera"},
        {"unknown field", [](ContentFixture& f) { f.level["colour"] = 1; }, "levels/a.json", "colour"},
        {"wrong type", [](ContentFixture& f) { f.level["segments"]["rows"] = "six"; }, "levels/a.json",
         "segments.rows"},
        {"missing picture", [](ContentFixture& f) { f.level["objects"][0]["picture"] = "pear"; },
         "levels/a.json", "objects[0].picture"},
        {"missing map file", [](ContentFixture& f) { f.level["map"]["picture"] = "art/maps/none.png"; },
         "levels/a.json", "map.picture"},
        {"outside the map",
         [](ContentFixture& f) {
             f.level["objects"][0]["position"] = {40, 0};
         },
         "levels/a.json", "objects[0].position"},
        {"unknown kind", [](ContentFixture& f) { f.level["objects"][0]["kind"] = "cup"; }, "levels/a.json",
         "objects[0].kind"},
        {"kind without objects",
         [](ContentFixture& f) {
             f.level["kinds"].push_back({{"Name", "Cup"}, {"Icon", "cup"}});
         },
         "levels/a.json", "kinds"},
        {"theme without levels", [](ContentFixture& f) { f.themes["themes"][0]["levels"] = json::array(); },
         "themes.json", "themes[0].levels"},
        {"coin paying nothing",
         [](ContentFixture& f) {
             f.level["coins"] = {{{"id", "c1"}, {"position", {0, 0}}, {"amount", 0}}};
         },
         "levels/a.json", "coins[0].amount"},
        {"coin off the map",
         [](ContentFixture& f) {
             f.level["coins"] = {{{"id", "c1"}, {"position", {0, 99}}, {"amount", 5}}};
         },
         "levels/a.json", "coins[0].position"},
        {"coin with an object's id",
         [](ContentFixture& f) {
             f.level["coins"] = {{{"id", "a1"}, {"position", {0, 0}}, {"amount", 5}}};
         },
         "levels/a.json", "coins[0].id"},
        {"coin rv flag not a bool",
         [](ContentFixture& f) {
             f.level["coins"] = {{{"id", "c1"}, {"position", {0, 0}}, {"amount", 5}, {"rv", 1}}};
         },
         "levels/a.json", "coins[0].rv"},
        {"level paying an unknown currency",
         [](ContentFixture& f) { f.level["settings"]["Currency"] = "Pearls"; }, "levels/a.json",
         "settings.Currency"},
        {"coin of an unknown currency",
         [](ContentFixture& f) {
             f.level["coins"] = {{{"id", "c1"}, {"position", {0, 0}}, {"amount", 5}, {"currency", "Pearls"}}};
         },
         "levels/a.json", "coins[0].currency"},
        {"currency without its picture",
         [](ContentFixture& f) { f.currencies["_currencies"][1]["_icon"] = "pearl"; },
         "config/Currencies.json", "_currencies[1]._icon"},
        {"currency listed twice", [](ContentFixture& f) { f.currencies["_currencies"][1]["_id"] = "Coins"; },
         "config/Currencies.json", "_currencies[1]._id"},
        {"capped currency without a cap",
         [](ContentFixture& f) { f.currencies["_currencies"][1]["_isInfinite"] = false; },
         "config/Currencies.json", "_currencies[1]._maxCount"},
        {"soft currency not listed", [](ContentFixture& f) { f.currencies["_softCurrency"] = "Pearls"; },
         "config/Currencies.json", "_softCurrency"},
        {"currency colour out of range",
         [](ContentFixture& f) {
             f.currencies["_currencies"][0]["_textColor"] = {1, 2, 0, 1};
         },
         "config/Currencies.json", "_currencies[0]._textColor"},
        {"unknown advert provider", [](ContentFixture& f) { f.ads["Ad Installer"]["_adInBuild"] = "Other"; },
         "config/Ads.json", "Ad Installer._adInBuild"},
        {"negative advert timer", [](ContentFixture& f) { f.ads["Fake Ad Provider"]["_interTime"] = -1; },
         "config/Ads.json", "Fake Ad Provider._interTime"},
        {"no interstitial attempt",
         [](ContentFixture& f) { f.ads["Velmora Ad Provider"]["_maxInterstitialRetryCount"] = 0; },
         "config/Ads.json", "Velmora Ad Provider._maxInterstitialRetryCount"},
        {"missing level file",
         [](ContentFixture& f) { f.themes["themes"][0]["levels"] = {"levels/zz.json"}; }, "levels/zz.json",
         "(file)"},
    };
    for (auto& c : cases) {
        SetUp();
        c.breakIt(*this);
        auto problems = Load();
        EXPECT_TRUE(Has(problems, c.file, c.field))
            << c.what << ": got " << (problems.empty() ? "nothing" : problems[0].ToString());
    }
}

TEST_F(ContentFixture, SyntaxErrorIsReportedNotThrown) {
    Write();
    std::ofstream(dir / "levels" / "a.json") << "{ \"name\": ";
    game::ContentProblems problems;
    EXPECT_FALSE(game::ContentLoader::Load(dir, problems));
    EXPECT_TRUE(Has(problems, "levels/a.json", "(syntax)"));
}

TEST_F(ContentFixture, DuplicateIdsAcrossLevelsAreFound) {
    Write();
    std::ofstream(dir / "levels" / "b.json") << level.dump();
    themes["themes"].push_back({{"name", "Second"}, {"levels", {"levels/b.json"}}});
    std::ofstream(dir / "themes.json") << themes.dump();
    game::ContentProblems problems;
    EXPECT_FALSE(game::ContentLoader::Load(dir, problems));
    ASSERT_TRUE(Has(problems, "levels/b.json", "objects[0].id"));
    EXPECT_NE(problems.back().message.find("levels/a.json"), std::string::npos);
}

}  // namespace
