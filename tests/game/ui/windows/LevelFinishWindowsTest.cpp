#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/level/flow/LevelCompletionHandler.h"
#include "game/ui/windows/ButtonPressAnimation.h"
#include "game/ui/windows/CloseWindowsOnLevelFinish.h"
#include "game/ui/windows/OpenWindowOnAwake.h"
#include "game/ui/windows/OpenWindowOnLevelFinish.h"
#include "tests/game/ui/windows/WindowsTestSupport.h"

namespace {

using windows_test::WindowsFixture;

// Raises single events, as no real finish does, to reach the opener's other paths.
struct RaisingHandler : game::LevelCompletionHandler {
    void RaiseSuccess() { Raise(OnLevelSuccess); }
    void RaiseLose() { Raise(OnLevelLose); }
};

class LevelFinishWindowsTest : public WindowsFixture {
  protected:
    LevelFinishWindowsTest() {
        win = Data("Win", PlainTemplate("WinTemplate"));
        lose = Data("Lose", PlainTemplate("LoseTemplate"));
    }

    game::OpenWindowOnLevelFinish* MakeOpener(float delay) {
        auto* opener = engine::SceneObject::Create("Level UI")->AddComponent<game::OpenWindowOnLevelFinish>();
        opener->Construct(handler, *controller);
        opener->_delay = delay;
        opener->_winScreen = win;
        opener->_loseScreen = lose;
        Step();  // first frame: subscribes
        return opener;
    }
    bool IsOpen(const std::shared_ptr<game::WindowData>& d) {
        auto* w = controller->GetWindowInstance(d.get());
        return w && w->IsOpened();
    }

    RaisingHandler handler;
    std::shared_ptr<game::WindowData> win, lose;
};

TEST_F(LevelFinishWindowsTest, WinScreenOpensAfterTheDelayInRealTimeAndALaterLoseOpensNothing) {
    MakeOpener(0.5f);
    engine::Time::SetTimeScale(0);  // windows often pause the game; the delay must not care
    handler.CompleteLevel();
    StepTime(0.4375f);
    EXPECT_FALSE(IsOpen(win));
    StepTime(0.0625f);
    EXPECT_TRUE(IsOpen(win));
    // A lose after the win (a second handler run is ignored anyway) cannot reach the unsubscribed opener.
    handler.RaiseLose();
    StepTime(1);
    EXPECT_FALSE(IsOpen(lose));
}

TEST_F(LevelFinishWindowsTest, LosePathOpensTheLoseScreenOnly) {
    MakeOpener(0);
    handler.FailLevel();
    Step();
    EXPECT_TRUE(IsOpen(lose));
    EXPECT_FALSE(IsOpen(win));
}

TEST_F(LevelFinishWindowsTest, MissingScreenKeepsListeningAndDestroyDropsThePendingOpen) {
    auto* opener = MakeOpener(1);
    opener->_winScreen = nullptr;
    handler.RaiseSuccess();  // nothing to open: still subscribed
    handler.RaiseLose();     // opens the lose screen after the delay...
    engine::SceneObject::Destroy(&opener->gameObject());
    StepTime(2);
    EXPECT_FALSE(IsOpen(lose));  // ...unless the component is destroyed first
}

TEST_F(LevelFinishWindowsTest, LevelFinishClosesTheListedWindowsInOrder) {
    auto other = Data("Other", PlainTemplate("OtherTemplate"));
    controller->OpenWindow(win.get());
    controller->OpenWindow(other.get());
    std::vector<std::string> closed;
    auto a = controller->GetWindowInstance(win.get())->onClose.Subscribe([&] { closed.push_back("Win"); });
    auto b =
        controller->GetWindowInstance(other.get())->onClose.Subscribe([&] { closed.push_back("Other"); });

    auto* closer = engine::SceneObject::Create("Closer")->AddComponent<game::CloseWindowsOnLevelFinish>();
    closer->Construct(*controller, handler);
    closer->_windowsToClose = {other, lose, win};  // lose was never created: ignored
    Step();
    handler.CompleteLevel();
    EXPECT_EQ(closed, (std::vector<std::string>{"Other", "Win"}));
}

TEST_F(LevelFinishWindowsTest, OpenWindowOnAwakeOpensWhenCreated) {
    auto* object = engine::SceneObject::Create("Opener");
    object->SetActive(false);
    auto* opener = object->AddComponent<game::OpenWindowOnAwake>();
    opener->Construct(*controller);
    opener->_window = win;
    EXPECT_FALSE(IsOpen(win));
    object->SetActive(true);
    EXPECT_TRUE(IsOpen(win));
}

TEST_F(LevelFinishWindowsTest, PressAnimationClickedTwiceRestartsFromTheFinishedState) {
    auto* object = engine::SceneObject::Create("Play");
    auto* button = object->AddComponent<engine::Button>();
    auto* press = object->AddComponent<game::ButtonPressAnimation>();
    button->Click();
    Step(1);
    EXPECT_NE(object->transform().localScale().x, 1.0f);  // squashed mid-press
    button->Click();  // the first jumps to its end (rest scale) before the second starts
    EXPECT_TRUE(press->Animation().IsActive());
    engine::Time::SetTimeScale(0);  // real time: plays on regardless
    StepTime(0.25f);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1.0f);
    EXPECT_FALSE(press->Animation().IsActive());
}

}  // namespace
