#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/di/DiContainer.h"
#include "game/analytics/PercentAnalyticSender.h"
#include "game/analytics/VelmoraAnalytics.h"
#include "game/level/items/CollectableObjectsList.h"
#include "tests/game/level/LevelTestSupport.h"

using namespace level_test;
using namespace game;

namespace {

TEST(VelmoraAnalyticsNames, ThreeDigitNumbers) {
    EXPECT_EQ(VelmoraAnalytics::ThreeDigits(1), "001");
    EXPECT_EQ(VelmoraAnalytics::ThreeDigits(12), "012");
    EXPECT_EQ(VelmoraAnalytics::ThreeDigits(1234), "1234");
    EXPECT_EQ(VelmoraAnalytics::LevelEventName("Level Start", 1, 5), "Level Start:Theme001 Level005");
}

class AnalyticsTest : public LevelFixture {};

TEST_F(AnalyticsTest, FacadeLogsExactTextsThenCallsTheSdk) {
    VelmoraAnalytics::CustomEvent("Level Start:Theme001 Level001", 0);
    VelmoraAnalytics::CustomEvent("Odd", 2.5f);
    VelmoraAnalytics::LevelStarted(7);
    VelmoraAnalytics::LevelCompleted(12);
    VelmoraAnalytics::LevelFailed(1234);
    EXPECT_EQ(log.Count("<color=#00FF00>ANALYTICS</color>: Level Start:Theme001 Level001. Value: 0"), 1);
    EXPECT_EQ(log.Count("<color=#00FF00>ANALYTICS</color>: Odd. Value: 2.5"), 1);
    EXPECT_EQ(log.Count("<color=#00FF00>ANALYTICS</color>: Level007 Started"), 1);
    EXPECT_EQ(log.Count("<color=#00FF00>ANALYTICS</color>: Level012 Completed"), 1);
    EXPECT_EQ(log.Count("<color=#00FF00>ANALYTICS</color>: Level1234 Failed"), 1);
    std::vector<std::string> expected = {"Level Start:Theme001 Level001", "Odd", "Level7 Start",
                                         "Level12 Complete", "Level1234 Failed"};
    EXPECT_EQ(analytics->Names(), expected);
    EXPECT_EQ(analytics->Calls[1].value, 2.5f);
}

// A registry of `total` objects with `saved` of them in the saved list, and a sender on its first frame.
class StageTest : public LevelFixture {
  protected:
    void Build(int total, int saved, int savedStage) {
        engine::Scene& scene = engine->ActiveScene();
        context = &engine::DiContainer::CreateSceneContext(scene, {});
        context->Bind<CollectableObjectsList>().FromInstance(registry);
        auto kind = MakeKind("Cup");
        std::vector<CollectableObject*> objects;
        for (int i = 0; i < total; ++i) {
            objects.push_back(MakeObject("o" + std::to_string(i), kind));
            if (i < saved) SavedIds().push_back("o" + std::to_string(i));
        }
        saver->Save().LevelData.resize(1);
        saver->Save().LevelData[0].LevelIndex = 6;
        saver->Save().LevelData[0].LastStageCompleted = savedStage;
        registry.Initialize(objects, std::make_shared<LevelCollectables>());
        for (auto* o : objects)
            if (!o->IsPicked()) pending.push_back(o);
        sender = engine::SceneObject::Create("Analytics")->AddComponent<PercentAnalyticSender>();
        Step();
        analytics->Calls.clear();
    }
    // Picks one object; the stage reported by that pick (0: none) and the saved stage count after it.
    std::pair<int, int> PickOne() {
        std::size_t before = analytics->Calls.size();
        pending.front()->OnTouched();
        pending.erase(pending.begin());
        int stage = 0;
        if (analytics->Calls.size() > before) {
            const std::string& name = analytics->Calls.back().name;
            EXPECT_EQ(name.rfind("Stage Complete:Theme001 Level007 Stage", 0), 0u) << name;
            stage = std::stoi(name.substr(name.size() - 3));
        }
        return {stage, saver->Save().LevelData[0].LastStageCompleted};
    }

    RecordingCompletion completion;
    CollectableObjectsList registry{&completion};
    engine::DiContainer* context = nullptr;
    PercentAnalyticSender* sender = nullptr;
    std::vector<CollectableObject*> pending;
};

TEST_F(StageTest, TenObjects) {
    Build(10, 0, 0);
    EXPECT_EQ(sender->Stages(), (std::vector<int>{2, 4, 6, 10}));
    // (stage reported, saved stage count) after each pick
    std::vector<std::pair<int, int>> expected = {{0, 0}, {1, 1}, {0, 1}, {2, 2}, {0, 2},
                                                 {3, 3}, {0, 3}, {0, 3}, {0, 3}, {4, 3}};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(PickOne(), expected[i]) << "pick " << i + 1;
}

TEST_F(StageTest, ThreeObjects) {
    Build(3, 0, 0);
    EXPECT_EQ(sender->Stages(), (std::vector<int>{0, 0, 0, 3}));
    // The third stage coincides with the last object: reported, not saved.
    std::vector<std::pair<int, int>> expected = {{1, 1}, {2, 2}, {3, 2}};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(PickOne(), expected[i]) << "pick " << i + 1;
}

TEST_F(StageTest, ResumedLevelGoesOnFromTheSavedStageAndReportsNothingAtSetup) {
    Build(10, 5, 2);
    EXPECT_TRUE(analytics->Calls.empty());
    EXPECT_EQ(PickOne(), (std::pair<int, int>{3, 3}));
}

// A damaged save must not index past the stage table.
TEST_F(StageTest, SavedStageOutOfRangeIsClampedAndLogged) {
    struct Case {
        int saved;
        int used;
        int firstStage;  // reported by the first pick of 10 objects with 5 saved
    };
    for (Case c : {Case{-3, 0, 1}, Case{7, 4, 0}, Case{4, 4, 0}}) {
        engine->LoadSceneNow("Level");
        SavedIds().clear();
        pending.clear();
        log.Clear();
        Build(10, 5, c.saved);
        EXPECT_EQ(sender->LastStageCompleted(), c.used) << c.saved;
        EXPECT_EQ(log.CountErrors("Saved LastStageCompleted " + std::to_string(c.saved) + " is out of range"),
                  c.saved == c.used ? 0 : 1);
        EXPECT_EQ(PickOne().first, c.firstStage) << c.saved;
        while (!pending.empty()) PickOne();
    }
}

}  // namespace
