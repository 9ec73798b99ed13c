#include <gtest/gtest.h>

#include "engine/di/DiContainer.h"
#include "game/level/flow/LevelEnd.h"
#include "game/level/flow/LevelProgressionInstaller.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowsManagerInstaller.h"
#include "tests/game/level/LevelTestSupport.h"

namespace {

// The level end with the real windows controller: the win window is created and opened.
class LevelEndWindowTest : public level_test::LevelFixture {
  protected:
    void TearDown() override {
        engine->LoadSceneNow("Empty after test");
        LevelFixture::TearDown();
    }
};

TEST_F(LevelEndWindowTest, LevelEndOpensTheRealWinWindow) {
    platform.fixedDelta = 1.0f / 16;
    game::LevelProgressionInstaller progression;
    game::WindowsManagerInstaller windows;
    auto& context = engine::DiContainer::CreateSceneContext(engine->ActiveScene(), {&progression, &windows});
    auto* templates = engine::SceneObject::Create("Templates");
    templates->SetActive(false);
    auto win = std::make_shared<game::WindowData>(
        "Win", engine::SceneObject::Create("Win Template", templates)->AddComponent<game::Window>());

    auto* end = engine::SceneObject::Create("Level")->AddComponent<game::LevelEnd>();
    end->_win = win;
    auto* controller = context.Resolve<game::IWindowsController>();
    ASSERT_NE(controller, nullptr);
    context.Resolve<game::ILevelCompletionHandler>()->CompleteLevel();

    // No curtain and no camera: 1 + 1 + 0.3 + 1 seconds with the defaults.
    Step(52);  // 3.25 s
    EXPECT_EQ(controller->GetWindowInstance(win.get()), nullptr);
    Step(2);  // 3.375 s
    game::Window* window = controller->GetWindowInstance(win.get());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->IsOpened());
    EXPECT_EQ(window->gameObject().parent()->name, "Windows Container");
}

}  // namespace
