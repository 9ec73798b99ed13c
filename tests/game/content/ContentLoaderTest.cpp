#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "engine/platform/sdl/SdlBackend.h"
#include "game/content/ContentLoader.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

const fs::path SHIPPED = fs::path(HOG_SOURCE_DIR) / "content";

// A tiny valid content folder built from a few shipped pictures and sounds; each case breaks one thing.
class ContentFixture : public ::testing::Test {
  public:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("hog_content_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "art" / "maps");
        fs::create_directories(dir / "levels");
        fs::copy(SHIPPED / "art" / "ui", dir / "art" / "ui");
        fs::copy(SHIPPED / "sounds", dir / "sounds");
        fs::copy(SHIPPED / "art" / "ui" / "check.png", dir / "art" / "objects.png");  // 72x72
        fs::copy(SHIPPED / "art" / "ui" / "panel.png", dir / "art" / "maps" / "m.png");
        atlas = {
            {"texture", "objects.png"},
            {"width", 72},
            {"height", 72},
            {"pixelsPerUnit", 100},
            {"sprites",
             {{"apple", {{"x", 0}, {"y", 0}, {"w", 36}, {"h", 36}, {"hull", {{0, 0}, {36, 0}, {18, 36}}}}},
              {"cup", {{"x", 36}, {"y", 0}, {"w", 36}, {"h", 36}}}}}};
        level = {{"name", "Kitchen"},
                 {"theme", 0},
                 {"level", 0},
                 {"map",
                  {{"picture", "art/maps/m.png"}, {"rect", {{"x", -10}, {"y", -15}, {"w", 20}, {"h", 30}}}}},
                 {"movementArea", {{"leftBottom", {-10, -15}}, {"rightTop", {10, 15}}}},
                 {"camera", {{"maxSize", 10}}},
                 {"segments", {{"columns", 2}, {"rows", 3}}},
                 {"settings", {{"MaxCountOnField", 5}}},
                 {"kinds", json::array({{{"Name", "Apple"}, {"Icon", "apple"}}})},
                 {"objects", json::array({{{"id", "a1"},
                                           {"kind", "apple"},
                                           {"picture", "apple"},
                                           {"position", {1, 2}},
                                           {"order", 20}}})},
                 {"decoys", json::array({{{"picture", "cup"}, {"position", {0, 0}}, {"order", 10}}})}};
        themes = {{"themes", json::array({{{"name", "Kitchen"}, {"levels", {"levels/a.json"}}}})}};
        ui = json::parse(std::ifstream(SHIPPED / "art" / "ui" / "ui.json"));
        currencies = {{"_currencies", json::array({{{"_id", "Coins"}, {"_icon", "coin"}},
                                                   {{"_id", "Gems"}, {"_icon", "coin"}}})},
                      {"_softCurrency", "Coins"}};
        boosters = {
            {"_boostConfigs",
             json::array(
                 {{{"_id", "compass"}, {"Icon", "coin"}, {"_targetCurrency", "Coins"}, {"DefaultValue", 2}},
                  {{"_id", "magnet"}, {"Icon", "coin"}, {"_targetCurrency", "Gems"}}})},
            {"BoostInstaller", {{"_minMagnetItemsCount", 2}, {"_maxMagnetItemsCount", 4}}}};
    }
    void TearDown() override { fs::remove_all(dir); }

    void Write() {
        std::ofstream(dir / "art" / "objects.json") << atlas.dump();
        std::ofstream(dir / "levels" / "a.json") << level.dump();
        std::ofstream(dir / "themes.json") << themes.dump();
        std::ofstream(dir / "art" / "ui" / "ui.json") << ui.dump();
        fs::create_directories(dir / "config");
        std::ofstream(dir / "config" / "Currencies.json") << currencies.dump();
        std::ofstream(dir / "config" / "Boosters.json") << boosters.dump();
        fs::copy(SHIPPED / "config" / "Ads.json", dir / "config" / "Ads.json",
                 fs::copy_options::skip_existing);
    }
    game::ContentProblems Load(const engine::IMediaDecoder* decoder = nullptr) {
        game::ContentProblems problems;
        auto content = game::ContentLoader::Load(dir, problems, decoder);
        EXPECT_EQ(content.has_value(), problems.empty());
        return problems;
    }
    static bool Has(const game::ContentProblems& ps, const std::string& file, const std::string& field,
                    const std::string& says) {
        for (auto& p : ps)
            if (p.file == file && p.field == field && p.message.find(says) != std::string::npos) return true;
        return false;
    }
    static std::string All(const game::ContentProblems& ps) {
        std::string out;
        for (auto& p : ps) out += "\n  " + p.ToString();
        return ps.empty() ? "nothing" : out;
    }
    void Replace(const fs::path& file, const std::string& bytes) {
        fs::remove(dir / file);
        std::ofstream(dir / file, std::ios::binary) << bytes;
    }
    std::string Bytes(const fs::path& file) {
        std::ifstream in(dir / file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir;
    json atlas, level, themes, ui, currencies, boosters;
};

TEST_F(ContentFixture, ValidContentLoadsEveryField) {
    Write();
    auto decoder = engine::CreateSdlMediaDecoder();
    game::ContentProblems problems;
    auto content = game::ContentLoader::Load(dir, problems, decoder.get());
    ASSERT_TRUE(content) << All(problems);
    ASSERT_EQ(content->levels.size(), 1u);
    const auto& l = content->levels[0];
    EXPECT_EQ(l.file, "levels/a.json");
    EXPECT_EQ(l.segmentColumns, 2);
    EXPECT_EQ(l.objects[0].position, (engine::Vec2{1, 2}));
    EXPECT_EQ(l.MaxCountAtSegment, 2);  // default kept when absent
    EXPECT_EQ(content->themes[0].NextThemeUnlocksAfter, 3);
    EXPECT_EQ(content->uiPictures.at("panel").border, (std::array<float, 4>{44, 44, 44, 50}));
    ASSERT_EQ(content->boosters.boosters.size(), 2u);
    EXPECT_EQ(content->boosters.boosters[0].defaultValue, 2);
    EXPECT_EQ(content->boosters.boosters[1].costInShop, 300);  // the default price
    EXPECT_EQ(content->boosters.installer.maxMagnetItemsCount, 4);
    EXPECT_EQ(content->boosters.minDelayBetweenRvInSec, 900);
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
    ASSERT_TRUE(content) << All(problems);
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

TEST_F(ContentFixture, TheShippedContentPassesWithEveryPictureAndSoundDecoded) {
    auto decoder = engine::CreateSdlMediaDecoder();
    game::ContentProblems problems;
    auto content = game::ContentLoader::Load(SHIPPED, problems, decoder.get());
    ASSERT_TRUE(content) << All(problems);
    EXPECT_FALSE(content->levels.empty());
}

// Each broken file gives a problem naming the file and the field, whatever the class of fault.
TEST_F(ContentFixture, EachKindOfProblemNamesFileAndField) {
    struct Case {
        const char* what;
        std::function<void(ContentFixture&)> breakIt;  // runs before the files are written
        std::string file, field, says;
        std::function<void(ContentFixture&)> afterWrite = nullptr;
    };
    static const std::string L = "levels/a.json";
    std::vector<Case> cases = {
        // shape and types
        {"missing field", [](auto& f) { f.level.erase("camera"); }, L, "camera", "missing"},
        {"unknown field", [](auto& f) { f.level["colour"] = 1; }, L, "colour", "unknown field"},
        {"wrong type", [](auto& f) { f.level["segments"]["rows"] = "six"; }, L, "segments.rows",
         "whole number"},
        {"object as a number", [](auto& f) { f.level["objects"][0] = 3; }, L, "objects[0]",
         "must be an object"},
        // ranges
        {"count past 32 bits", [](auto& f) { f.level["settings"]["MaxCountOnField"] = 4294967297LL; }, L,
         "settings.MaxCountOnField", "got 4294967297"},
        {"nothing on the field", [](auto& f) { f.level["settings"]["MaxCountOnField"] = 0; }, L,
         "settings.MaxCountOnField", "from 1"},
        {"scale 0", [](auto& f) { f.level["objects"][0]["scale"] = 0; }, L, "objects[0].scale", "from 0.1"},
        {"scale past float", [](auto& f) { f.level["objects"][0]["scale"] = 1e39; }, L, "objects[0].scale",
         "got 1e+39"},
        {"huge grid",
         [](auto& f) {
             f.level["segments"] = {{"columns", 64}, {"rows", 64}};
         },
         L, "segments", "more than 1024 cells"},
        {"camera size 0", [](auto& f) { f.level["camera"]["maxSize"] = 0; }, L, "camera.maxSize", "from 1"},
        {"order above the picked layer", [](auto& f) { f.level["objects"][0]["order"] = 30000; }, L,
         "objects[0].order", "from 10 to 29999"},
        {"order used twice", [](auto& f) { f.level["decoys"][0]["order"] = 20; }, L, "decoys[0].order",
         "used by objects[0] too"},
        {"object outside the map",
         [](auto& f) {
             f.level["objects"][0]["position"] = {40, 0};
         },
         L, "objects[0].position", "outside the map"},
        {"decoy outside the map",
         [](auto& f) {
             f.level["decoys"][0]["position"] = {0, -16};
         },
         L, "decoys[0].position", "outside the map"},
        {"no objects", [](auto& f) { f.level["objects"] = json::array(); }, L, "objects", "from 1 to"},
        {"kind without objects",
         [](auto& f) {
             f.level["kinds"].push_back({{"Name", "Cup"}, {"Icon", "cup"}});
         },
         L, "kinds", "'cup' has no objects"},
        {"unknown kind", [](auto& f) { f.level["objects"][0]["kind"] = "cup"; }, L, "objects[0].kind",
         "not in kinds"},
        {"missing sprite", [](auto& f) { f.level["objects"][0]["picture"] = "pear"; }, L,
         "objects[0].picture", "does not exist in the atlas"},
        {"listed elsewhere", [](auto& f) { f.level["level"] = 2; }, L, "theme",
         "lists the file as theme 0 level 0"},
        {"theme without levels", [](auto& f) { f.themes["themes"][0]["levels"] = json::array(); },
         "themes.json", "themes[0].levels", "from 1 to"},
        {"unlock after 0", [](auto& f) { f.themes["themes"][0]["NextThemeUnlocksAfter"] = 0; }, "themes.json",
         "themes[0].NextThemeUnlocksAfter", "from 1"},
        // paths
        {"level path up and out", [](auto& f) { f.themes["themes"][0]["levels"] = {"../a.json"}; },
         "themes.json", "themes[0].levels[0]", "no '..'"},
        {"absolute map", [](auto& f) { f.level["map"]["picture"] = "/etc/passwd"; }, L, "map.picture",
         "absolute"},
        {"level not JSON by name", [](auto& f) { f.themes["themes"][0]["levels"] = {"Menu"}; }, "themes.json",
         "themes[0].levels[0]", ".json level file"},
        {"missing level file", [](auto& f) { f.themes["themes"][0]["levels"] = {"levels/zz.json"}; },
         "levels/zz.json", "(file)", "no such file"},
        // coins and currencies
        {"coin paying nothing",
         [](auto& f) {
             f.level["coins"] = {{{"id", "c1"}, {"position", {0, 0}}, {"amount", 0}}};
         },
         L, "coins[0].amount", "from 1"},
        {"coin off the map",
         [](auto& f) {
             f.level["coins"] = {{{"id", "c1"}, {"position", {0, 99}}, {"amount", 5}}};
         },
         L, "coins[0].position", "outside the map"},
        {"coin with an object's id",
         [](auto& f) {
             f.level["coins"] = {{{"id", "a1"}, {"position", {0, 0}}, {"amount", 5}}};
         },
         L, "coins[0].id", "used again"},
        {"coin rv flag not a bool",
         [](auto& f) {
             f.level["coins"] = {{{"id", "c1"}, {"position", {0, 0}}, {"amount", 5}, {"rv", 1}}};
         },
         L, "coins[0].rv", "true or false"},
        {"level paying an unknown currency", [](auto& f) { f.level["settings"]["Currency"] = "Pearls"; }, L,
         "settings.Currency", "not configured"},
        {"coin of an unknown currency",
         [](auto& f) {
             f.level["coins"] = {{{"id", "c1"}, {"position", {0, 0}}, {"amount", 5}, {"currency", "Pearls"}}};
         },
         L, "coins[0].currency", "not configured"},
        {"currency without its picture", [](auto& f) { f.currencies["_currencies"][1]["_icon"] = "pearl"; },
         "config/Currencies.json", "_currencies[1]._icon", "does not exist"},
        {"currency listed twice", [](auto& f) { f.currencies["_currencies"][1]["_id"] = "Coins"; },
         "config/Currencies.json", "_currencies[1]._id", "listed twice"},
        {"capped currency without a cap",
         [](auto& f) { f.currencies["_currencies"][1]["_isInfinite"] = false; }, "config/Currencies.json",
         "_currencies[1]._maxCount", "cap of at least 1"},
        {"soft currency not listed", [](auto& f) { f.currencies["_softCurrency"] = "Pearls"; },
         "config/Currencies.json", "_softCurrency", "not in _currencies"},
        {"currency colour out of range",
         [](auto& f) {
             f.currencies["_currencies"][0]["_textColor"] = {1, 2, 0, 1};
         },
         "config/Currencies.json", "_currencies[0]._textColor[1]", "from 0 to 1"},
        {"booster paid in an unknown currency",
         [](auto& f) { f.boosters["_boostConfigs"][1]["_targetCurrency"] = "Pearls"; },
         "config/Boosters.json", "_boostConfigs[1]._targetCurrency", "not configured"},
        {"booster without its picture", [](auto& f) { f.boosters["_boostConfigs"][0]["Icon"] = "none"; },
         "config/Boosters.json", "_boostConfigs[0].Icon", "does not exist"},
        {"booster listed twice", [](auto& f) { f.boosters["_boostConfigs"][1]["_id"] = "compass"; },
         "config/Boosters.json", "_boostConfigs[1]._id", "listed twice"},
        {"negative booster price", [](auto& f) { f.boosters["_boostConfigs"][0]["_costInShop"] = -5; },
         "config/Boosters.json", "_boostConfigs[0]._costInShop", ""},
        {"magnet range upside down",
         [](auto& f) { f.boosters["BoostInstaller"]["_maxMagnetItemsCount"] = 1; }, "config/Boosters.json",
         "BoostInstaller._maxMagnetItemsCount", "at least _minMagnetItemsCount"},
        // pictures and sounds
        {"missing map file", [](auto& f) { f.level["map"]["picture"] = "art/maps/none.png"; }, L,
         "map.picture", "no such file"},
        {"map is text", [](auto&) {}, L, "map.picture", "not a PNG or JPEG",
         [](auto& f) { f.Replace("art/maps/m.png", "png"); }},
        {"map cut short", [](auto&) {}, L, "map.picture", "cut short",
         [](auto& f) { f.Replace("art/maps/m.png", f.Bytes("art/maps/m.png").substr(0, 200)); }},
        {"map too large", [](auto&) {}, L, "map.picture", "from 1 to 4096 on each side",
         [](auto& f) {
             std::string b = f.Bytes("art/maps/m.png");
             b[18] = '\x7f';  // width 0x7fa0 in the header
             f.Replace("art/maps/m.png", b);
         }},
        {"map is a device", [](auto&) {}, L, "map.picture", "character device",
         [](auto& f) {
             fs::remove(f.dir / "art/maps/m.png");
             fs::create_symlink("/dev/zero", f.dir / "art/maps/m.png");
         }},
        {"texture of another size", [](auto& f) { f.atlas["width"] = 100; }, "art/objects.json", "texture",
         "is 72x72 pixels, but art/objects.json says 100x72"},
        {"sprite outside its texture", [](auto& f) { f.atlas["sprites"]["cup"]["x"] = 50; },
         "art/objects.json", "sprites.cup", "does not fit the 72x72 texture"},
        {"hull outside its sprite",
         [](auto& f) {
             f.atlas["sprites"]["apple"]["hull"][2] = {18, 40};
         },
         "art/objects.json", "sprites.apple.hull[2]", "outside the sprite"},
        {"interface picture missing", [](auto& f) { f.ui["pictures"].erase("slot"); }, "art/ui/ui.json",
         "pictures", "no picture 'slot'"},
        {"insets wider than the picture",
         [](auto& f) {
             f.ui["pictures"]["panel"]["border"] = {100, 0, 100, 0};
         },
         "art/ui/ui.json", "pictures.panel.border", "wider or taller"},
        {"missing sound", [](auto&) {}, "sounds/pick.wav", "(file)", "no such file",
         [](auto& f) { fs::remove(f.dir / "sounds/pick.wav"); }},
        {"sound not a WAV", [](auto&) {}, "sounds/win.wav", "(file)", "not a WAV sound",
         [](auto& f) { f.Replace("sounds/win.wav", "OggS...."); }},
        // special files and syntax
        {"level file is a FIFO", [](auto&) {}, L, "(file)", "is a FIFO",
         [](auto& f) {
             fs::remove(f.dir / L);
             ASSERT_EQ(::mkfifo((f.dir / L).c_str(), 0600), 0);
         }},
        {"level file too large", [](auto&) {}, L, "(file)", "more than the limit",
         [](auto& f) { fs::resize_file(f.dir / L, 64u << 20); }},
        {"member given twice", [](auto&) {}, "themes.json", "(syntax)", "given twice",
         [](auto& f) { f.Replace("themes.json", R"({"themes": [], "themes": []})"); }},
        {"unknown configuration file", [](auto&) {}, "config/notes.txt", "(file)", "only .json files",
         [](auto& f) {
             fs::create_directories(f.dir / "config");
             f.Replace("config/notes.txt", "hello");
         }},
    };
    for (auto& c : cases) {
        SetUp();
        c.breakIt(*this);
        Write();
        if (c.afterWrite) c.afterWrite(*this);
        auto problems = Load();
        EXPECT_TRUE(Has(problems, c.file, c.field, c.says)) << c.what << ": got" << All(problems);
    }
}

TEST_F(ContentFixture, PicturesThatDoNotDecodeAreFoundWithADecoder) {
    Write();
    // A real header over pixels that are not there: the header check passes, decoding does not.
    std::string png = Bytes("art/maps/m.png");
    for (std::size_t i = 60; i + 40 < png.size(); ++i) png[i] = static_cast<char>(i * 31);
    Replace("art/maps/m.png", png);
    EXPECT_TRUE(Load().empty()) << "without a decoder only the header and the end are looked at";
    auto decoder = engine::CreateSdlMediaDecoder();
    auto problems = Load(decoder.get());
    EXPECT_TRUE(Has(problems, "levels/a.json", "map.picture", "does not decode")) << All(problems);
}

TEST_F(ContentFixture, DuplicateIdsAcrossLevelsAreFound) {
    Write();
    auto second = level;
    second["level"] = 0;
    second["theme"] = 1;
    std::ofstream(dir / "levels" / "b.json") << second.dump();
    themes["themes"].push_back({{"name", "Second"}, {"levels", {"levels/b.json"}}});
    std::ofstream(dir / "themes.json") << themes.dump();
    auto problems = Load();
    EXPECT_TRUE(Has(problems, "levels/b.json", "objects[0].id", "first in levels/a.json")) << All(problems);
}

}  // namespace
