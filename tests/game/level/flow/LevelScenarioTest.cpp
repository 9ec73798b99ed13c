// A whole level played headlessly: a scene built from code (a map and 20 hidden objects of 5 kinds, a
// few already collected in the save), picked by scripted taps through the engine's press path.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"
#include "game/analytics/PercentAnalyticSender.h"
#include "game/camera/InputHandler.h"
#include "game/level/activation/SegmentsCreator.h"
#include "game/level/flow/LevelEnd.h"
#include "game/level/flow/LevelInitialize.h"
#include "game/level/flow/LevelInstaller.h"
#include "game/level/flow/LevelProgressionInstaller.h"
#include "game/sdk/LocalAnalyticsManager.h"
#include "tests/game/level/LevelTestSupport.h"

using namespace level_test;
using namespace game;

namespace {

const char* SCENE = "Levels/Theme001/Level001";
const std::vector<std::string> SAVED = {"t1_obj_03", "t1_obj_07", "t1_obj_12"};

class LevelScenarioTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        VelmoraSDK::UseLocalSubstitute();  // analytics go to analytics.jsonl
        for (int k = 0; k < 5; ++k) kinds.push_back(MakeKind("kind" + std::to_string(k)));
        engine->RegisterScene(SCENE, [this](engine::Scene& scene) { Build(scene); });
    }

    void Build(engine::Scene& scene) {
        engine::DiContainer& context = engine::DiContainer::CreateSceneContext(scene, {&progression, &level});
        context.BindInterfacesTo<RecordingWindows, IWindowsController>().FromInstance(windows);
        engine::SceneObject* cameraObject = scene.CreateObject("Main Camera");
        cameraObject->transform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<engine::Camera>()->orthographicSize = 8;
        input = scene.CreateObject("Input")->AddComponent<InputHandler>();
        context.Bind<InputHandler>().FromInstance(*input);

        // The map: a background picture with its collider, and a 2 x 2 grid of cells over it.
        engine::SceneObject* map = scene.CreateObject("Map");
        auto* cells = map->AddComponent<SegmentsCreator>();
        cells->Size = {2, 2};
        for (int c = 0; c < 4; ++c) cells->SegmentedObjects.push_back(std::make_shared<Segment>());
        engine::SceneObject* background = scene.CreateObject("Background", map);
        auto* picture = background->AddComponent<engine::SpriteRenderer>();
        picture->sprite = MakeIcon("map", 1000);
        picture->sortingOrder = 0;
        background->AddComponent<engine::BoxCollider2D>()->size = {9, 14};
        objects.clear();
        for (int i = 0; i < 20; ++i) {
            char id[16];
            std::snprintf(id, sizeof id, "t1_obj_%02d", i);
            engine::Vec3 position{-3.0f + 1.5f * static_cast<float>(i % 5),
                                  -4.5f + 3.0f * static_cast<float>(i / 5), 0};
            auto* obj = MakeObject(id, kinds[static_cast<std::size_t>(i % 5)], position, map);
            int column = position.x < 0 ? 0 : 1, row = position.y > 0 ? 0 : 1;
            cells->SegmentedObjects[static_cast<std::size_t>(SegmentsCreator::CellIndex(column, row, 2))]
                ->List.emplace_back(obj);
            objects.push_back(obj);
        }
        engine::SceneObject* levelObject = scene.CreateObject("Level");
        auto collectables = std::make_shared<LevelCollectables>();
        collectables->MaxCountOnField = 6;
        collectables->MaxCountAtSegment = 3;
        levelObject->AddComponent<LevelEnd>()->_win = win;
        levelObject->SetActive(false);  // configured before it starts, as content is
        levelObject->AddComponent<LevelInitialize>()->_collectables = collectables;
        levelObject->SetActive(true);
        levelObject->AddComponent<PercentAnalyticSender>();
        registry = context.Resolve<CollectableObjectsList>();
        completion = context.Resolve<ILevelCompletionHandler>();
        events.clear();
        recorded.clear();
        recorded.push_back(registry->OnObjectCollected.Subscribe(
            [this](CollectableObject* o) { events.push_back("collected " + o->Id()); }));
        recorded.push_back(registry->OnObjectsCountChanged.Subscribe(
            [this] { events.push_back("count " + std::to_string(registry->CollectedCount())); }));
        recorded.push_back(completion->OnLevelFinished.Subscribe([this] { events.push_back("finished"); }));
        recorded.push_back(completion->OnLevelSuccess.Subscribe([this] { events.push_back("success"); }));
    }

    // Taps objects on the field, as a player would, waiting for replacements when none is shown; stops
    // after `limit` picks or when nothing comes for 5 s.
    int PlayTaps(int limit = 1000) {
        int picks = 0;
        float idleSince = engine::Time::time();
        while (picks < limit && registry->CollectedCount() < registry->TotalCount() &&
               engine::Time::time() - idleSince < 5.0f) {
            CollectableObject* shown = nullptr;
            for (CollectableObject* obj : objects)
                if (!obj->IsPicked() && obj->gameObject().activeInHierarchy()) {
                    shown = obj;
                    break;
                }
            if (!shown) {
                Step();
                continue;
            }
            TapObject(shown);
            EXPECT_TRUE(shown->IsPicked()) << shown->Id();
            ++picks;
            lastPickTime =
                engine::Time::time() - platform.fixedDelta;  // the press was on the tap's first frame
            idleSince = engine::Time::time();
        }
        return picks;
    }

    static std::vector<std::string> AnalyticsLines() {
        std::ifstream in(LocalAnalyticsManager::FilePath());
        std::vector<std::string> names;
        for (std::string line; std::getline(in, line);) {
            auto json = nlohmann::json::parse(line);
            EXPECT_EQ(json["value"], 0.0);
            names.push_back(json["name"]);
        }
        return names;
    }

    LevelProgressionInstaller progression;
    LevelInstaller level;
    RecordingWindows windows;
    std::shared_ptr<const WindowData> win = std::make_shared<WindowData>("Win");
    std::vector<CollectableContentPtr> kinds;
    std::vector<CollectableObject*> objects;
    CollectableObjectsList* registry = nullptr;
    ILevelCompletionHandler* completion = nullptr;
    InputHandler* input = nullptr;
    std::vector<std::string> events;
    std::vector<engine::Subscription> recorded;
    float lastPickTime = 0;
};

TEST_F(LevelScenarioTest, PlayedToTheEndThenReplayed) {
    SavedIds() = SAVED;
    engine->LoadSceneNow(SCENE);
    EXPECT_EQ(registry->TotalCount(), 20);
    EXPECT_EQ(registry->CollectedCount(), 3);
    ASSERT_EQ(registry->ItemsList().size(), 5u);
    EXPECT_EQ(registry->ItemsList()[3].Data->CollectedCount(), 1);  // t1_obj_03
    EXPECT_EQ(registry->ItemsList()[2].Data->CollectedCount(), 2);  // t1_obj_07 and t1_obj_12
    EXPECT_FALSE(objects[3]->gameObject().activeSelf());
    Step();

    EXPECT_EQ(PlayTaps(), 17);
    for (const auto& kind : registry->ItemsList()) {
        EXPECT_EQ(kind.Data->CollectedCount(), 4);
        EXPECT_TRUE(kind.Data->IsFinished() ||
                    kind.Icon == kinds[2]->Icon);  // kind 2 was not complete in the save
    }
    ASSERT_GE(events.size(), 4u);
    std::vector<std::string> lastPick(events.end() - 4, events.end());
    EXPECT_EQ(lastPick[0].rfind("collected t1_obj_", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(lastPick.begin() + 1, lastPick.end()),
              (std::vector<std::string>{"count 20", "finished", "success"}));
    std::vector<std::string> expected = {
        "Level Start:Theme001 Level001",
        "Stage Complete:Theme001 Level001 Stage001",
        "Stage Complete:Theme001 Level001 Stage002",
        "Stage Complete:Theme001 Level001 Stage003",
        "Stage Complete:Theme001 Level001 Stage004",
        "Level Complete:Theme001 Level001",
    };
    EXPECT_EQ(AnalyticsLines(), expected);

    // The saved step to the next level, and no stale id of the last object.
    EXPECT_TRUE(SavedIds().empty());
    EXPECT_EQ(saver->Save().LevelData[0].LevelIndex, 1);
    EXPECT_TRUE(saver->Save().LevelData[0].IsLevelFirstLaunch);
    EXPECT_FALSE(input->enabled());

    // The win window 3.3 s after the last pick (no curtain in this scene).
    StepSeconds(3.2f);
    EXPECT_TRUE(windows.requests.empty());
    StepSeconds(0.2f);
    ASSERT_EQ(windows.requests.size(), 1u);
    EXPECT_EQ(windows.requests[0].data, win.get());
    EXPECT_NEAR(windows.requests[0].time - lastPickTime, 3.3f, platform.fixedDelta * 1.01f);

    // The theme has one level: the same scene again, read from the file. Every object is back.
    ReopenSaver();
    engine->LoadSceneNow(SCENE);
    EXPECT_EQ(registry->CollectedCount(), 0);
    int shown = 0;
    for (CollectableObject* obj : objects) {
        EXPECT_FALSE(obj->IsPicked()) << obj->Id();
        shown += obj->gameObject().activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 6);  // the first bunch
    EXPECT_EQ(AnalyticsLines().back(), "Level Start:Theme001 Level002");
    Step();
    EXPECT_EQ(PlayTaps(), 20);
    EXPECT_TRUE(SavedIds().empty());
    EXPECT_EQ(saver->Save().LevelData[0].LevelIndex, 2);
    // Nothing went wrong in the level's own bookkeeping (other parts of the level log their own faults).
    for (const char* text : {"has null config!", "EMPTY ID AT", "Repeat ID", "No item kind",
                             "LastStageCompleted", "Can`t write analytics"})
        EXPECT_EQ(log.CountErrors(text), 0) << text;
}

TEST_F(LevelScenarioTest, QuitMidLevelAndResume) {
    SavedIds() = SAVED;
    engine->LoadSceneNow(SCENE);
    Step();
    EXPECT_EQ(PlayTaps(6), 6);  // collected 9 of 20: stage 1 (5) reported and saved
    std::vector<std::string> picked;
    for (CollectableObject* obj : objects)
        if (obj->IsPicked()) picked.push_back(obj->Id());

    // Quit: nothing but the file survives.
    engine->LoadSceneNow("Empty");
    ReopenSaver();
    engine->LoadSceneNow(SCENE);
    EXPECT_EQ(registry->CollectedCount(), 9);
    for (CollectableObject* obj : objects) {
        bool wasPicked = std::find(picked.begin(), picked.end(), obj->Id()) != picked.end();
        EXPECT_EQ(obj->IsPicked(), wasPicked) << obj->Id();
        if (wasPicked) {
            EXPECT_FALSE(obj->gameObject().activeSelf()) << obj->Id();
        }
    }
    Step();
    PlayTaps(1);  // 10 of 20: stage 2 goes on from the saved stage
    std::vector<std::string> expected = {
        "Level Start:Theme001 Level001",
        "Stage Complete:Theme001 Level001 Stage001",
        "Stage Complete:Theme001 Level001 Stage002",
    };
    EXPECT_EQ(AnalyticsLines(), expected);
}

}  // namespace
