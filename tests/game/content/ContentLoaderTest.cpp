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
    }
    void TearDown() override { fs::remove_all(dir); }

    void Write() {
        std::ofstream(dir / "art" / "objects.json") << atlas.dump();
        std::ofstream(dir / "levels" / "a.json") << level.dump();
        std::ofstream(dir / "themes.json") << themes.dump();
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
    json atlas, level, themes;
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
