// Scene loads: asked for now, done at the end of a later frame; survivors stay, the rest goes.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/EngineFixture.h"

namespace core_tests {
namespace {
using engine::SceneObject;
using Strings = std::vector<std::string>;

class SceneLoads : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        for (const char* name : {"Menu", "Level"})
            engine->RegisterScene(name, [this, name](engine::Scene& scene) {
                ++built[name];
                scene.CreateObject(std::string(name) + "Root")->AddComponent<Probe>(name, journal);
            });
        engine->LoadSceneNow("Menu");
    }
    ~SceneLoads() override { engine.reset(); }
    Journal journal;
    std::map<std::string, int> built;
};

struct When {
    const char* name;
    bool fromUpdate;  // asked inside a component's Update, or between frames
};
class AsyncLoad : public SceneLoads, public ::testing::WithParamInterface<When> {};

TEST_P(AsyncLoad, CompletesAtTheEndOfALaterFrame) {
    std::shared_ptr<engine::SceneLoadOperation> op;
    int completed = 0, loadedEvents = 0;
    std::string loadedName;
    auto sub = engine->OnSceneLoaded.Subscribe([&](engine::Scene& s) {
        ++loadedEvents;
        loadedName = s.name();
    });
    engine::Subscription completedWatch;
    auto ask = [&] {
        op = engine->LoadSceneAsync("Level");
        completedWatch = op->completed.Subscribe([&] { ++completed; });
    };
    Step();
    std::int64_t askedIn;
    if (GetParam().fromUpdate) {
        auto* asker = SceneObject::Create("asker")->AddComponent<Probe>("asker", journal);
        asker->onUpdate = [&](Probe& p) {
            ask();
            p.onUpdate = nullptr;
        };
        Step();  // frame 2 asks
        askedIn = 2;
    } else {
        ask();  // between frames 1 and 2
        askedIn = 1;
    }
    EXPECT_EQ(engine->ActiveSceneName(), "Menu") << "asked in frame " << askedIn;
    EXPECT_FALSE(op->isDone);
    if (GetParam().fromUpdate) {
        EXPECT_EQ(journal.Count("Menu.OnDestroy@2"), 0) << "not in the frame that asked";
    }
    Step();
    const std::int64_t doneIn = engine->frameIndex();
    EXPECT_GT(doneIn, askedIn);
    EXPECT_EQ(engine->ActiveSceneName(), "Level");
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->cancelled);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(loadedName, "Level");
    EXPECT_EQ(built["Level"], 1);
    // The old scene went at the end of that frame; the new one starts on the next.
    EXPECT_EQ(journal.Count("Menu.OnDestroy@" + std::to_string(doneIn)), 1);
    EXPECT_EQ(journal.FirstFrame("Level", "Awake"), doneIn);
    EXPECT_EQ(journal.FirstFrame("Level", "Start"), -1);
    Step();
    EXPECT_EQ(journal.FirstFrame("Level", "Start"), doneIn + 1);
    EXPECT_NE(engine->ActiveScene().Find("LevelRoot"), nullptr);
    EXPECT_EQ(engine->ActiveScene().Find("MenuRoot"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(When, AsyncLoad,
                         ::testing::Values(When{"InsideUpdate", true}, When{"BetweenFrames", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SceneLoads, UnknownSceneIsLoggedAndAnsweredAsCancelled) {
    engine::LogCapture log;
    auto op = engine->LoadSceneAsync("Nowhere");
    EXPECT_TRUE(op->isDone);
    EXPECT_TRUE(op->cancelled);
    EXPECT_EQ(log.CountErrors("'Nowhere'"), 1);
    Step(2);
    EXPECT_EQ(engine->ActiveSceneName(), "Menu");
}

TEST_F(SceneLoads, SurvivorsKeepRunningAndEverythingElseGoes) {
    auto* keeper = SceneObject::Create("keeper");
    keeper->AddComponent<Probe>("K", journal);
    auto* keptChild = SceneObject::Create("keptChild", keeper);
    keptChild->AddComponent<Probe>("KC", journal);
    keeper->DontDestroyOnLoad();
    auto* doomedChild = SceneObject::Create("doomedChild", engine->ActiveScene().Find("MenuRoot"));
    doomedChild->AddComponent<Probe>("DC", journal);
    {
        engine::LogCapture log;
        keptChild->DontDestroyOnLoad();  // only roots can survive on their own
        EXPECT_EQ(log.CountErrors("keptChild"), 1);
    }
    Step();
    engine->LoadSceneAsync("Level");
    Step(3);
    for (const char* gone : {"Menu", "DC"}) {
        SCOPED_TRACE(gone);
        EXPECT_EQ(journal.MomentsOf(gone).back(), "OnDestroy");
    }
    for (const char* kept : {"K", "KC"}) {
        SCOPED_TRACE(kept);
        Strings m = journal.MomentsOf(kept);
        EXPECT_EQ(std::count(m.begin(), m.end(), "OnDestroy"), 0);
        EXPECT_EQ(journal.Count(std::string(kept) + ".Update@4"), 1) << "still updating after the load";
    }
    EXPECT_EQ(keeper->scene(), &engine->PersistentScene());
    EXPECT_EQ(keptChild->scene(), &engine->PersistentScene());
    // A child made under a survivor lives with it.
    EXPECT_EQ(SceneObject::Create("late", keeper)->scene(), &engine->PersistentScene());
    engine->LoadSceneNow("Menu");
    EXPECT_EQ(keeper->transform().childCount(), 2);
}

TEST_F(SceneLoads, SystemsHearOfEachUnloadBeforeTheObjectsGo) {
    struct Listener : engine::EngineSystem {
        void OnSceneUnloading(engine::Scene& scene) override {
            unloaded.push_back(scene.name());
            rootStillThere = scene.Find(scene.name() + "Root") != nullptr;
        }
        Strings unloaded;
        bool rootStillThere = false;
    } listener;
    engine->AddSystem(&listener);
    engine->LoadSceneAsync("Level");
    Step(2);
    engine->RemoveSystem(&listener);
    EXPECT_EQ(listener.unloaded, (Strings{"Menu"}));
    EXPECT_TRUE(listener.rootStillThere);
}

}  // namespace
}  // namespace core_tests
