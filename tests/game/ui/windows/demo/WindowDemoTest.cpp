#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/demo/WindowDemo.h"

namespace {

// Renders the demo offscreen and photographs the window opening. With HOG_WINDOW_DEMO_SHOTS set to a
// directory the three frames go there (the docs pictures are made this way); otherwise to a temporary one.
TEST(WindowDemoTest, OpensWithScaleAndFadeAndPhotographsThreeFrames) {
    const engine::Vec2 size{540, 960};
    auto renderer = engine::CreateOffscreenRenderer(size);
    engine::HeadlessPlatform platform(size, renderer.get());
    platform.fixedDelta = 1.0f / 60;
    const char* env = std::getenv("HOG_WINDOW_DEMO_SHOTS");
    std::filesystem::path dir = env ? env : std::filesystem::temp_directory_path() / "hog_window_demo";
    std::filesystem::create_directories(dir);

    engine::Engine engine(platform);
    engine.RegisterScene("window-demo", game::BuildWindowDemo);
    engine.LoadSceneNow("window-demo");

    auto* root = engine.ActiveScene().Find("Test Window");  // the created window, named after its asset
    ASSERT_NE(root, nullptr);
    auto* window = root->GetComponent<game::Window>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpened());
    auto* group = root->GetComponent<engine::CanvasGroup>();
    auto* panel = root->FindInChildren("Panel");
    ASSERT_NE(group, nullptr);
    ASSERT_NE(panel, nullptr);

    // Frames 8, 12 and 24: a third, half, and the whole of the 0.4 s opening.
    float lastAlpha = -1;
    const int shots[] = {8, 12, 24};
    int frame = 0, index = 0;
    for (int target : shots) {
        while (frame < target - 1) {
            engine.Frame();
            ++frame;
        }
        auto file = dir / ("window_open_" + std::to_string(++index) + ".png");
        engine.RequestScreenshot(file.string());
        engine.Frame();
        ++frame;
        EXPECT_TRUE(engine.LastScreenshotOk()) << file;
        EXPECT_TRUE(std::filesystem::exists(file));
        EXPECT_GT(group->alpha, lastAlpha);
        lastAlpha = group->alpha;
    }
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_FLOAT_EQ(panel->transform().localScale().x, 1);

    // A button of the window closes it backward; the open button of the backdrop brings it back.
    root->FindInChildren("Later")->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(window->IsOpened());
    engine.RunFrames(40);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0);
    engine.ActiveScene().Find("Open Window")->GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(window->IsOpened());
}

}  // namespace
