#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/ui/windows/AnimationWindow.h"
#include "game/ui/windows/CloseCurrentWindowButton.h"
#include "game/ui/windows/WindowInstaller.h"
#include "game/ui/windows/WindowsManagerInstaller.h"
#include "tests/game/ui/windows/WindowsTestSupport.h"

namespace {

using game::Window;
using game::WindowAction;
using game::WindowActionPtr;
using windows_test::WindowsFixture;

class WindowsControllerTest : public WindowsFixture {};

TEST_F(WindowsControllerTest, FirstOpenCreatesNamedCopyUnderTheContainerAndReusesIt) {
    auto data = Data("Shop", PlainTemplate());
    Window* window = controller->OpenWindow(data.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->gameObject().name, "Shop");
    EXPECT_EQ(window->gameObject().parent()->name, "Windows Container");
    EXPECT_EQ(window->Data(), data.get());
    EXPECT_TRUE(window->IsOpened());
    EXPECT_TRUE(window->IsActive());
    EXPECT_EQ(controller->GetWindowInstance(data.get()), window);

    // Open again: none, nothing changes.
    EXPECT_EQ(controller->OpenWindow(data.get()), nullptr);
    controller->CloseWindow(data.get());
    EXPECT_FALSE(window->IsOpened());
    EXPECT_FALSE(window->IsActive());
    EXPECT_EQ(controller->OpenWindow(data.get()), window);  // the same window again
    EXPECT_EQ(controller->Root().childCount(), 1);
}

TEST_F(WindowsControllerTest, TypedAccessAnswersNoneForAnotherClass) {
    struct Special : Window {
        HOG_CLONEABLE(Special)
    };
    auto* object = engine::SceneObject::Create("Special", templates);
    auto data = Data("Special", object->AddComponent<Special>());
    auto plain = Data("Plain", PlainTemplate());
    EXPECT_NE(controller->OpenWindow<Special>(data.get()), nullptr);
    EXPECT_NE(controller->GetWindowInstance<Special>(data.get()), nullptr);
    EXPECT_EQ(controller->OpenWindow<Special>(plain.get()), nullptr);  // opened, but not a Special
    EXPECT_TRUE(controller->GetWindowInstance(plain.get())->IsOpened());
    EXPECT_EQ(controller->GetWindowInstance<Special>(plain.get()), nullptr);
}

TEST_F(WindowsControllerTest, TwoAssetsSharingATemplateMakeTwoWindows) {
    Window* shared = PlainTemplate();
    auto a = Data("A", shared), b = Data("B", shared);
    Window* wa = controller->OpenWindow(a.get());
    Window* wb = controller->OpenWindow(b.get());
    ASSERT_NE(wa, nullptr);
    ASSERT_NE(wb, nullptr);
    EXPECT_NE(wa, wb);
    EXPECT_EQ(wb->gameObject().name, "B");
}

TEST_F(WindowsControllerTest, MisuseIsLoggedWithItsMessageAndChangesNothing) {
    auto noTemplate = Data("Broken", nullptr);
    WindowActionPtr action = std::make_shared<WindowAction>([](Window*) {});
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    std::vector<Case> cases = {
        {[&] { EXPECT_EQ(controller->OpenWindow(nullptr), nullptr); },
         "Can`t open window, WindowData is null!"},
        {[&] { EXPECT_EQ(controller->OpenWindow(noTemplate.get()), nullptr); },
         "Can`t instaniate new window: WindowData-Broken has no Window prefab!"},
        {[&] { controller->CloseWindow(nullptr); }, "Can`t close window: WindowData is null!"},
        {[&] { controller->CloseWindows(nullptr); }, "Can`t close windows: Windows to close list is null!"},
        {[&] { controller->AddActionAfterWindowOpen(nullptr, action); },
         "Can`t add action on window open: WindowData is null!"},
        {[&] { controller->RemoveActionAfterWindowOpen(nullptr, action); },
         "Can`t remove action on window open: WindowData is null!"},
    };
    for (auto& c : cases) {
        engine::LogCapture log;
        c.call();
        EXPECT_EQ(log.Errors(), std::vector<std::string>{c.message});
    }
    EXPECT_EQ(controller->Root().childCount(), 0);
}

TEST_F(WindowsControllerTest, ClosingANeverCreatedOrClosedWindowIsSilent) {
    auto data = Data("Shop", PlainTemplate());
    engine::LogCapture log;
    controller->CloseWindow(data.get());
    EXPECT_EQ(controller->GetWindowInstance(data.get()), nullptr);  // and it was not created
    controller->OpenWindow(data.get());
    controller->CloseWindow(data.get());
    int closes = 0;
    auto s = controller->GetWindowInstance(data.get())->onClose.Subscribe([&] { ++closes; });
    controller->CloseWindow(data.get());
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(WindowsControllerTest, AwaitersRunOnceAtTheFirstSuccessfulOpen) {
    auto data = Data("Reward", PlainTemplate());
    std::vector<std::string> calls;
    auto first =
        std::make_shared<WindowAction>([&](Window* w) { calls.push_back("first:" + w->gameObject().name); });
    auto second = std::make_shared<WindowAction>([&](Window*) { calls.push_back("second"); });
    auto removed = std::make_shared<WindowAction>([&](Window*) { calls.push_back("removed"); });
    controller->AddActionAfterWindowOpen(data.get(), first);
    controller->AddActionAfterWindowOpen(data.get(), second);
    controller->AddActionAfterWindowOpen(data.get(), removed);
    controller->AddActionAfterWindowOpen(data.get(), nullptr);  // an empty action is skipped
    controller->RemoveActionAfterWindowOpen(data.get(), removed);

    controller->OpenWindow(data.get());
    EXPECT_EQ(calls, (std::vector<std::string>{"first:Reward", "second"}));
    controller->OpenWindow(data.get());  // already open: no awaiter
    controller->CloseWindow(data.get());
    controller->OpenWindow(data.get());
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(WindowsControllerTest, ActionForACreatedWindowRunsOnlyWhileItIsOpen) {
    auto data = Data("Offer", PlainTemplate());
    int calls = 0;
    auto action = std::make_shared<WindowAction>([&](Window*) { ++calls; });
    controller->OpenWindow(data.get());
    controller->AddActionAfterWindowOpen(data.get(), action);
    EXPECT_EQ(calls, 1);  // open: at once

    controller->CloseWindow(data.get());
    controller->AddActionAfterWindowOpen(data.get(), action);
    EXPECT_EQ(calls, 1);  // created but closed: not invoked...
    controller->OpenWindow(data.get());
    EXPECT_EQ(calls, 1);  // ...and not stored
}

TEST_F(WindowsControllerTest, CloseCallbackMayReopenAndCloseItsOwnWindow) {
    auto data = Data("Plain", PlainTemplate());
    Window* window = controller->OpenWindow(data.get());
    // Each close action opens the window again and closes it with a new action, then still uses its own
    // captured state: the running action must survive being replaced.
    std::vector<int> seen;
    std::function<std::function<void()>(int)> make = [&](int depth) {
        auto state = std::make_shared<int>(depth);
        return std::function<void()>([&, state] {
            if (*state < 3) {
                window->Open();
                window->Close(make(*state + 1));
            }
            seen.push_back(*state);
        });
    };
    window->Close(make(1));
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1}));
    EXPECT_FALSE(window->IsOpened());
    EXPECT_FALSE(window->IsActive());
    window->Open();
    window->Close();  // the finished actions are not run again
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(WindowsControllerTest, WindowClosedInsideItsOwnOnOpenEndsClosed) {
    auto data = Data("Tweened", TweenTemplate());
    int awaiter = 0;
    controller->AddActionAfterWindowOpen(data.get(),
                                         std::make_shared<WindowAction>([&](Window*) { ++awaiter; }));
    // The first opening creates the window: subscribe to it from the awaiter... too late for onOpen, so
    // hook the template's copy after creation instead.
    Window* window = controller->OpenWindow(data.get());
    ASSERT_NE(window, nullptr);
    controller->CloseWindow(data.get());
    StepTime(0.5f);
    ASSERT_FALSE(window->IsActive());

    auto s = window->onOpen.Subscribe([&] { controller->CloseWindow(data.get()); });
    Window* again = controller->OpenWindow(data.get());
    EXPECT_EQ(again, window);  // the open itself succeeded
    EXPECT_FALSE(window->IsOpened());
    EXPECT_FALSE(controller->IsInOpenedWindows(window));
    StepTime(0.5f);
    EXPECT_FALSE(window->IsActive());  // the close animation finished and deactivated it
    EXPECT_EQ(awaiter, 1);
}

TEST_F(WindowsControllerTest, TweenWindowClosesAfterItsCloseTweensAndOpenCancelsAPendingClose) {
    auto data = Data("Tweened", TweenTemplate());
    Window* window = controller->OpenWindow(data.get());
    auto& t = window->gameObject().transform();
    StepTime(0.125f);
    EXPECT_FLOAT_EQ(t.localScale().x, 0.5f);
    StepTime(0.125f);
    EXPECT_FLOAT_EQ(t.localScale().x, 1);

    bool activeAtOnClose = false;
    auto s = window->onClose.Subscribe([&] { activeAtOnClose = window->IsActive(); });
    controller->CloseWindow(data.get());
    EXPECT_TRUE(activeAtOnClose);  // raised before the animation ends
    EXPECT_FALSE(window->IsOpened());
    StepTime(0.125f);
    EXPECT_FLOAT_EQ(t.localScale().x, 0.5f);  // backward
    EXPECT_TRUE(window->IsActive());

    // Open during closing: the close is cancelled and never deactivates the window.
    EXPECT_EQ(controller->OpenWindow(data.get()), window);
    StepTime(1);
    EXPECT_TRUE(window->IsActive());
    EXPECT_FLOAT_EQ(t.localScale().x, 1);

    controller->CloseWindow(data.get());
    StepTime(0.25f);
    EXPECT_TRUE(window->IsActive());  // the tween completed on this frame; the wait sees it next frame
    Step();
    EXPECT_FALSE(window->IsActive());
    EXPECT_FLOAT_EQ(t.localScale().x, 0);
}

TEST_F(WindowsControllerTest, CloseTweenThatNeverCompletesKeepsTheWindowClosing) {
    Window* tpl = TweenTemplate();
    tpl->gameObject().GetComponent<game::ChangeScaleTween>()->SetLoopCount(-1);
    auto data = Data("Endless", tpl);
    Window* window = controller->OpenWindow(data.get());
    controller->CloseWindow(data.get());
    StepTime(2);
    EXPECT_FALSE(window->IsOpened());
    EXPECT_TRUE(window->IsActive());
}

TEST_F(WindowsControllerTest, WindowDestroyedWithItsContainerIsBuiltAnew) {
    auto data = Data("Shop", PlainTemplate());
    Window* first = controller->OpenWindow(data.get());
    ASSERT_NE(first, nullptr);
    engine::SceneObject::Destroy(&controller->Root().gameObject());
    Step();
    EXPECT_EQ(controller->GetWindowInstance(data.get()), nullptr);
    controller->CloseWindow(data.get());  // safe on the destroyed window
    Window* second = controller->OpenWindow(data.get());
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsOpened());
    EXPECT_EQ(second->gameObject().parent()->name, "Windows Container");
}

TEST_F(WindowsControllerTest, TweenWindowDestroyedWhileClosingDropsTheCloseWait) {
    auto data = Data("Tweened", TweenTemplate());
    Window* window = controller->OpenWindow(data.get());
    StepTime(0.25f);
    controller->CloseWindow(data.get());
    engine::SceneObject::Destroy(&window->gameObject());
    StepTime(1);  // the close wait must not call into the destroyed window
    EXPECT_EQ(controller->GetWindowInstance(data.get()), nullptr);
}

TEST_F(WindowsControllerTest, AnimationWindowWaitsItsCloseTimeInRealTime) {
    auto* object = engine::SceneObject::Create("Animated", templates);
    auto* anim = object->AddComponent<game::AnimationWindow>();
    anim->_closeAnimTime = 0.5f;
    auto data = Data("Animated", object->AddComponent<Window>());
    Window* window = controller->OpenWindow(data.get());
    auto* animator = window->gameObject().GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);  // added because the component needs one
    engine::Time::SetTimeScale(0);
    controller->CloseWindow(data.get());
    StepTime(0.4375f);
    EXPECT_TRUE(window->IsActive());
    StepTime(0.0625f);
    Step();
    EXPECT_FALSE(window->IsActive());
}

TEST_F(WindowsControllerTest, InstallerMakesTheControllerWithTheContainerAndWindowsGetTheirWindow) {
    engine::DiContainer scene;
    game::WindowsManagerInstaller installer;
    scene.Install(installer);
    auto* windows = scene.TryResolve<game::IWindowsController>();
    ASSERT_NE(windows, nullptr);
    EXPECT_NE(engine::Engine::Current().ActiveScene().Find("Windows Container"), nullptr);

    // A template whose close button asks for the window it sits in.
    auto* root = engine::SceneObject::Create("Settings", templates);
    auto* window = root->AddComponent<Window>();
    root->AddComponent<game::WindowInstaller>();
    auto* buttonObject = engine::SceneObject::Create("Close", root);
    buttonObject->AddComponent<engine::Button>();
    buttonObject->AddComponent<game::CloseCurrentWindowButton>();
    auto data = Data("Settings", window);

    Window* opened = windows->OpenWindow(data.get());
    ASSERT_NE(opened, nullptr);
    auto* installerCopy = opened->gameObject().GetComponent<game::WindowInstaller>();
    ASSERT_NE(installerCopy->Container(), nullptr);
    EXPECT_EQ(installerCopy->Container()->TryResolve<Window>(), opened);
    opened->gameObject().FindInChildren("Close")->GetComponent<engine::Button>()->Click();
    EXPECT_FALSE(opened->IsOpened());
    EXPECT_FALSE(opened->IsActive());
}

}  // namespace
