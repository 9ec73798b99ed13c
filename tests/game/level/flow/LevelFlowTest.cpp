#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"
#include "game/level/flow/CompleteLevelButton.h"
#include "game/level/flow/LevelCompletionHandler.h"
#include "game/level/flow/LevelEnd.h"
#include "game/level/flow/LevelInitialize.h"
#include "game/level/flow/LevelInstaller.h"
#include "game/level/flow/LevelProgressionInstaller.h"
#include "game/level/flow/Mask.h"
#include "game/progression/SceneLoader.h"
#include "game/ui/tweens/ChangePositionTween.h"
#include "tests/game/level/LevelTestSupport.h"

using namespace level_test;
using namespace game;

namespace {

TEST(LevelCompletionHandlerTest, EndsOnceWithFlagsSetBeforeTheEvents) {
    struct Case {
        const char* name;
        bool success;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"success", true, {"finished won", "success"}},
        {"failure", false, {"finished lost", "lose"}},
    };
    for (const Case& c : cases) {
        LevelCompletionHandler handler;
        std::vector<std::string> order;
        auto finished = handler.OnLevelFinished.Subscribe(
            [&] { order.push_back(handler.IsSuccessed() ? "finished won" : "finished lost"); });
        auto success = handler.OnLevelSuccess.Subscribe([&] { order.push_back("success"); });
        auto lose = handler.OnLevelLose.Subscribe([&] { order.push_back("lose"); });
        if (c.success) {
            handler.CompleteLevel();
            handler.CompleteLevel();  // the last pick and the button in one frame
        } else {
            handler.FailLevel();
        }
        handler.FailLevel();
        handler.CompleteLevel();
        EXPECT_EQ(order, c.expected) << c.name;
        EXPECT_TRUE(handler.IsFinished());
        EXPECT_EQ(handler.IsSuccessed(), c.success);
    }
    LevelCompletionHandler handler;
    int stages = 0;
    auto stage = handler.OnStageCompleted.Subscribe([&] { ++stages; });
    handler.CompleteStage();
    EXPECT_EQ(stages, 1);
    EXPECT_FALSE(handler.IsFinished());
}

// A level scene with its context; theme from a real scene loader.
class LevelFlowTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        loader = std::make_unique<SceneLoader>(LevelsContainer{}, nullptr);
        loader->Construct(*saver);
        engine::Scene& scene = engine->ActiveScene();
        context = &engine::DiContainer::CreateSceneContext(scene, {&progression, &level});
        context->Bind<SceneLoader>().FromInstance(*loader);
        context->BindInterfacesTo<RecordingWindows, IWindowsController>().FromInstance(windows);
        MakeCamera();
    }
    void TearDown() override {
        engine->LoadSceneNow("Empty after test");
        loader.reset();
        LevelFixture::TearDown();
    }
    // The level's objects, then its start and end components.
    void BuildLevel(int objects, bool withCurtain = false, float curtainSeconds = 2) {
        auto kind = MakeKind("Cup");
        for (int i = 0; i < objects; ++i)
            items.push_back(MakeObject("obj" + std::to_string(i), kind, {0, 0, 0}));
        if (withCurtain) BuildCurtain(curtainSeconds);
        engine::SceneObject* levelObject = engine::SceneObject::Create("Level");
        end = levelObject->AddComponent<LevelEnd>();
        end->_win = win;
        levelObject->AddComponent<LevelInitialize>();
        completion = context->Resolve<ILevelCompletionHandler>();
        registry = context->Resolve<CollectableObjectsList>();
    }
    void BuildCurtain(float seconds);

    LevelProgressionInstaller progression;
    LevelInstaller level;
    std::unique_ptr<SceneLoader> loader;
    engine::DiContainer* context = nullptr;
    RecordingWindows windows;
    std::shared_ptr<const WindowData> win = std::make_shared<WindowData>("Win");
    std::vector<CollectableObject*> items;
    LevelEnd* end = nullptr;
    ILevelCompletionHandler* completion = nullptr;
    CollectableObjectsList* registry = nullptr;
};

void LevelFlowTest::BuildCurtain(float seconds) {
    engine::SceneObject* curtain = engine::SceneObject::Create("Curtain");
    auto* tween = curtain->AddComponent<ChangePositionTween>();
    tween->SetDuration(seconds);
    tween->FinishPosition = {0, 20, 0};
    auto* mask = curtain->AddComponent<Mask>();
    context->Bind<Mask>().FromInstance(*mask);
}

TEST_F(LevelFlowTest, FirstStartSendsLevelStartOnceAndClearsTheFlags) {
    struct Case {
        int theme;
        int levelIndex;
        bool firstLaunch;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {0, 0, true, {"Level Start:Theme001 Level001"}},
        {0, 4, true, {"Level Start:Theme001 Level005"}},
        {2, 6, true, {"Level Start:Theme003 Level007"}},
        {0, 2, false, {}},  // resumed: no second start event
    };
    for (const Case& c : cases) {
        engine->LoadSceneNow("Level");
        context = &engine::DiContainer::CreateSceneContext(engine->ActiveScene(), {&progression, &level});
        context->Bind<SceneLoader>().FromInstance(*loader);
        analytics->Calls.clear();
        loader->CurrentTheme = c.theme;
        auto& saved = saver->Save().LevelData;
        saved.assign(static_cast<std::size_t>(c.theme) + 1, LevelSaveData{});
        saved[c.theme].LevelIndex = c.levelIndex;
        saved[c.theme].IsLevelFirstLaunch = c.firstLaunch;
        engine::SceneObject::Create("Level")->AddComponent<LevelInitialize>();
        EXPECT_EQ(analytics->Names(), c.expected) << c.levelIndex;
        const game::SaveGame onDisc = OnDisc();
        EXPECT_FALSE(onDisc.LevelData[c.theme].IsLevelFirstLaunch);
        EXPECT_FALSE(onDisc.LevelData[c.theme].IsThemeFirstLaunch);
    }
}

// A damaged save that lists every object of the level as collected would leave a level without a
// last pick, so it could never finish: the level starts clean instead, with an error naming the member.
TEST_F(LevelFlowTest, SavedListHoldingEveryObjectOfTheLevelIsRepaired) {
    SavedIds() = {"obj0", "obj1", "obj2", "coin_elsewhere"};
    BuildLevel(3);
    EXPECT_EQ(log.CountErrors("Save member CollectableDatas holds every object of the level"), 1);
    EXPECT_TRUE(SavedIds().empty());
    EXPECT_TRUE(OnDisc().CollectableDatas.empty());
    EXPECT_EQ(registry->CollectedCount(), 0);
    for (auto* item : items) item->OnTouched();
    EXPECT_TRUE(completion->IsFinished());

    // Part of the level in the list is a level in progress: kept.
    engine->LoadSceneNow("Level again");
    context = &engine::DiContainer::CreateSceneContext(engine->ActiveScene(), {&progression, &level});
    items.clear();
    SavedIds() = {"obj0", "obj1"};
    BuildLevel(3);
    EXPECT_EQ(registry->CollectedCount(), 2);
    EXPECT_EQ(SavedIds().size(), 2u);
}

TEST_F(LevelFlowTest, EndSendsCompletionWithTheLevelBeforeTheAdvance) {
    loader->CurrentTheme = 2;
    saver->Save().LevelData.resize(3);
    saver->Save().LevelData[2] = {4, false, false, 3};
    BuildLevel(2);
    analytics->Calls.clear();
    completion->CompleteLevel();
    EXPECT_EQ(analytics->Names(), std::vector<std::string>{"Level Complete:Theme003 Level005"});
    const LevelSaveData& data = saver->Save().LevelData[2];
    EXPECT_EQ(data.LevelIndex, 5);
    EXPECT_EQ(data.LastStageCompleted, 0);
    EXPECT_TRUE(data.IsLevelFirstLaunch);
    completion->CompleteLevel();
    end->ReactOnEnd();
    EXPECT_EQ(analytics->Calls.size(), 1u);
    EXPECT_EQ(saver->Save().LevelData[2].LevelIndex, 5);
}

TEST_F(LevelFlowTest, WinWindowOpensAfterTheTransition) {
    struct Case {
        bool curtain;
        float expected;
    };
    for (Case c : {Case{false, 3.3f}, Case{true, 4.3f}}) {
        engine->LoadSceneNow("Level");
        context = &engine::DiContainer::CreateSceneContext(engine->ActiveScene(), {&progression, &level});
        context->BindInterfacesTo<RecordingWindows, IWindowsController>().FromInstance(windows);
        MakeCamera();
        items.clear();
        windows.requests.clear();
        BuildLevel(1, c.curtain, 2.0f);
        Step();
        float pickTime = engine::Time::time();
        completion->CompleteLevel();
        StepSeconds(c.expected - 0.1f);
        EXPECT_TRUE(windows.requests.empty()) << c.expected;
        StepSeconds(0.2f);
        ASSERT_EQ(windows.requests.size(), 1u) << c.expected;
        EXPECT_EQ(windows.requests[0].data, win.get());
        EXPECT_NEAR(windows.requests[0].time - pickTime, c.expected, platform.fixedDelta * 1.01f)
            << c.expected;
    }
}

TEST_F(LevelFlowTest, TransitionEndsQuietlyWithItsComponent) {
    BuildLevel(1);
    completion->CompleteLevel();
    StepSeconds(1.5f);
    engine::Component::Destroy(end);
    StepSeconds(4);
    EXPECT_TRUE(windows.requests.empty());
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(LevelFlowTest, CompleteLevelButtonHidesItselfAndFinishesTheLevel) {
    BuildLevel(3);
    engine::SceneObject* buttonObject = engine::SceneObject::Create("Complete");
    auto* button = buttonObject->AddComponent<CompleteLevelButton>();
    Step();
    EXPECT_FALSE(buttonObject->activeSelf());
    button->OnButtonClick();
    EXPECT_TRUE(completion->IsFinished());
    EXPECT_TRUE(completion->IsSuccessed());
    // A pick after the end does not save into the next level's list.
    items[0]->OnTouched();
    EXPECT_TRUE(SavedIds().empty());
}

TEST_F(LevelFlowTest, CurtainWithoutTweenTakesNoTime) {
    engine::SceneObject* curtain = engine::SceneObject::Create("Curtain");
    auto* mask = curtain->AddComponent<Mask>();
    EXPECT_EQ(mask->ShiftToEnd(), 0.0f);
    auto* second = engine::SceneObject::Create("Curtain 2");
    auto* tween = second->AddComponent<ChangePositionTween>();
    tween->SetDuration(2.5f);
    tween->FinishPosition = {0, 20, 0};
    auto* withTween = second->AddComponent<Mask>();
    EXPECT_EQ(withTween->ShiftToEnd(), 2.5f);
    StepSeconds(2.6f);
    EXPECT_NEAR(second->transform().position().y, 20, 1e-3f);
}

}  // namespace
