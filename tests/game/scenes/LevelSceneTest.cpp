#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Paths.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/bot/AutoPlayer.h"
#include "game/content/ContentLoader.h"
#include "game/level/items/CollectableObject.h"
#include "game/level/wrongtap/WrongObject.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameApp.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SaveSupport.h"

namespace {
namespace fs = std::filesystem;

// The shipped content, opened the way the game opens it, with a fresh save in a temp directory.
class ShippedLevel : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        data_ = fs::temp_directory_path() / ("hog_scene_" + std::to_string(::getpid()));
        fs::remove_all(data_);
        engine::Paths::SetDataDir(data_);
        saver_ = testing_support::MakePlainSaver(data_);
        game::ContentProblems problems;
        auto loaded = game::ContentLoader::Load(engine::Paths::ContentDir(), problems);
        ASSERT_TRUE(loaded) << (problems.empty() ? "" : problems.front().ToString());
        content_ = std::move(*loaded);
    }
    void TearDown() override { fs::remove_all(data_); }
    int Played(const std::string& clip) const {
        return static_cast<int>(std::count(platform.audio.played.begin(), platform.audio.played.end(), clip));
    }

    fs::path data_;
    std::unique_ptr<game::GameSaver> saver_;
    game::GameContent content_;
};

// A level built from its file is playable through touches alone: every pick sounds, a tap on the bare
// map plays the wrong-tap sound, and the end plays the win sound once.
TEST_F(ShippedLevel, PlayedByTouchesWithItsSounds) {
    game::GameApp::Options options;
    options.startLevel = content_.levels.front().file;
    options.autoplay = 1;
    options.botPointers = &platform;
    game::GameApp app(*engine, *saver_, content_, options);
    ASSERT_TRUE(app.Start());
    Step(30);

    // A point where the topmost collider is the bare map: a wrong tap there.
    auto* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    engine::Vec2 bare{-1, -1};
    for (float y = 400; y < 900 && bare.x < 0; y += 23)
        for (float x = 40; x < 680 && bare.x < 0; x += 23) {
            auto hit = engine::Physics2D::Raycast(cam->ScreenToWorldPoint({x, y, 0}).xy());
            if (hit && hit.collider->gameObject().GetComponent<game::WrongObject>()) bare = {x, y};
        }
    ASSERT_GE(bare.x, 0) << "no bare map on screen";
    Tap(bare);
    StepSeconds(0.5f);
    EXPECT_EQ(Played("wrong"), 1);
    int objects = static_cast<int>(content_.levels.front().objects.size());
    for (int i = 0; i < 60 * 600 && !engine->QuitRequested(); ++i) Step();
    ASSERT_TRUE(engine->QuitRequested()) << "the bot did not finish the level";
    EXPECT_EQ(engine->ExitCode(), 0);
    EXPECT_EQ(Played("pick"), objects);
    EXPECT_EQ(Played("win"), 1);
    EXPECT_EQ(saver_->Save().LevelData[0].LevelIndex, 1);
    EXPECT_TRUE(saver_->Save().CollectableDatas.empty());
}

}  // namespace
