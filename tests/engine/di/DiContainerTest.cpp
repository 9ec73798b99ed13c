#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Injectable.h"
#include "engine/di/Installer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

std::vector<std::string>* g_log = nullptr;
void Note(const std::string& s) {
    if (g_log) g_log->push_back(s);
}

class IClock {
  public:
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
class IPausable {
  public:
    virtual ~IPausable() = default;
    virtual void Pause() = 0;
};

class Clock : public IClock, public IPausable, public IDisposable {
  public:
    Clock() { Note("Clock made"); }
    explicit Clock(int start) : now_(start) { Note("Clock made at " + std::to_string(start)); }
    int Now() const override { return now_; }
    void Pause() override { paused = true; }
    void Dispose() override { Note("Clock disposed"); }
    bool paused = false;

  private:
    int now_ = 0;
};

// Depends on the clock through its injection method, so it is made after it.
class Scores : public IDisposable {
  public:
    void Construct(IClock& clock, Optional<IPausable> pausable) {
        Note("Scores made");
        clock_ = &clock;
        hasPausable = static_cast<bool>(pausable);
    }
    void Dispose() override {
        Note("Scores disposed (clock still " + (clock_ ? std::to_string(clock_->Now()) : "unset") + ")");
    }
    bool hasPausable = false;

  private:
    IClock* clock_ = nullptr;
};

class Counter {
  public:
    Counter() { ++made; }
    static inline int made = 0;
};

struct SignalScored {
    int points = 0;
};
struct SignalNeverDeclared {};

class DiTest : public testing_support::EngineFixture {
  protected:
    DiTest() { g_log = &log; }
    ~DiTest() override { g_log = nullptr; }
    std::vector<std::string> log;
};

TEST_F(DiTest, SingleUnderTypeAndInterfacesIsOneObject) {
    DiContainer c;
    c.BindInterfacesAndSelfTo<Clock, IClock, IPausable>().AsSingle().WithArguments(7);
    Clock* clock = c.Resolve<Clock>();
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(c.Resolve<IClock>()->Now(), 7);
    c.Resolve<IPausable>()->Pause();  // a different base subobject of the same object
    EXPECT_TRUE(clock->paused);
    EXPECT_EQ(log, (std::vector<std::string>{"Clock made at 7"}));

    DiContainer only;
    only.BindInterfacesTo<Clock, IClock>().AsSingle();
    LogCapture capture;
    EXPECT_NE(only.Resolve<IClock>(), nullptr);
    EXPECT_EQ(only.TryResolve<Clock>(), nullptr);  // not under its own type
    EXPECT_EQ(capture.Errors().size(), 0u);
}

TEST_F(DiTest, TransientMakesOneEachTimeAndLazyWaitsForUse) {
    DiContainer c;
    Counter::made = 0;
    c.Bind<Counter>().AsTransient();
    EXPECT_NE(c.Resolve<Counter>(), c.Resolve<Counter>());
    EXPECT_EQ(Counter::made, 2);

    DiContainer lazy;
    struct Lazy : Installer {
        void InstallBindings(DiContainer& c) override {
            c.BindInterfacesAndSelfTo<Clock, IClock>().AsSingle();
            c.Bind<Scores>().AsSingle().NonLazy();
        }
    } installer;
    lazy.Install(installer);
    // The eager one was made at install, with its dependency; nothing else.
    EXPECT_EQ(log, (std::vector<std::string>{"Clock made", "Scores made"}));
}

TEST_F(DiTest, MissingRequiredServiceIsAnErrorNamingTheType) {
    DiContainer c;
    c.Bind<Scores>().AsSingle();
    LogCapture capture;
    EXPECT_EQ(c.Resolve<IClock>(), nullptr);
    EXPECT_EQ(capture.CountErrors("no binding for '(anonymous namespace)::IClock'"), 1);
    capture.Clear();
    EXPECT_EQ(c.TryResolve<IClock>(), nullptr);
    EXPECT_EQ(capture.Errors().size(), 0u);
    // Scores needs IClock: its Construct is not called, and the error says who needed it.
    Scores scores;
    EXPECT_FALSE(c.Inject(scores));
    EXPECT_EQ(capture.CountErrors("(needed by '(anonymous namespace)::Scores')"), 1);
    EXPECT_TRUE(log.empty());
}

TEST_F(DiTest, OptionalServiceIsEmptyWhenUnbound) {
    DiContainer c;
    c.BindInterfacesTo<Clock, IClock>().AsSingle();
    c.Bind<Scores>().AsSingle();
    LogCapture capture;
    EXPECT_FALSE(c.Resolve<Scores>()->hasPausable);
    EXPECT_TRUE(capture.Errors().empty());
}

TEST_F(DiTest, ChildSeesParentAndDisposesInReverseCreationOrder) {
    auto app = std::make_unique<DiContainer>(nullptr, "app");
    app->BindInterfacesAndSelfTo<Clock, IClock>().AsSingle().WithArguments(3);
    {
        DiContainer scene(app.get(), "scene");
        scene.Bind<Scores>().AsSingle();
        scene.Bind<Counter>().FromFactory([](DiContainer&) { return std::make_shared<Counter>(); });
        scene.Resolve<Scores>();
        EXPECT_EQ(scene.Resolve<Clock>(), app->Resolve<Clock>());
    }  // the scene ends: only what it made goes; the clock belongs to the app
    EXPECT_EQ(log.back(), "Scores disposed (clock still 3)");
    app.reset();
    EXPECT_EQ(log.back(), "Clock disposed");

    log.clear();
    DiContainer one;
    one.Bind<Clock>().AsSingle();
    one.BindInterfacesTo<Clock, IClock>().FromInstance(*one.Resolve<Clock>());
    one.Bind<Scores>().AsSingle();
    one.Resolve<Scores>();
    one.Dispose();
    // Scores used the clock, so it goes first; an instance bound from outside is not disposed twice.
    EXPECT_EQ(log, (std::vector<std::string>{"Clock made", "Scores made", "Scores disposed (clock still 0)",
                                             "Clock disposed"}));
}

TEST_F(DiTest, CircularDependencyIsReportedNotRecursedForever) {
    struct A;
    struct B {
        void Construct(A&) {}
    };
    struct A {
        void Construct(B&) {}
    };
    DiContainer c;
    c.Bind<A>().AsSingle();
    c.Bind<B>().AsSingle();
    LogCapture capture;
    EXPECT_EQ(c.Resolve<A>(), nullptr);
    EXPECT_GE(capture.CountErrors("circular dependency"), 1);
}

// ---- components

class Needy : public Component, public Injectable<Needy> {
  public:
    void Construct(IClock& clock, SignalBus& bus) {
        clock_ = &clock;
        bus_ = &bus;
    }
    void Awake() override {
        injectedBeforeAwake = clock_ != nullptr;
        Note("awake " + gameObject().name + (injectedBeforeAwake ? " injected" : " empty"));
    }
    HOG_CLONEABLE(Needy)
    IClock* clock_ = nullptr;
    SignalBus* bus_ = nullptr;
    bool injectedBeforeAwake = false;
};

struct SceneInstaller : Installer {
    void InstallBindings(DiContainer& c) override {
        c.BindInterfacesAndSelfTo<Clock, IClock>().AsSingle().NonLazy();
        c.Bind<Scores>().AsSingle();
        c.DeclareSignal<SignalScored>();
    }
};

TEST_F(DiTest, SceneContextInjectsBeforeAwakeAndEndsAfterTheSceneObjects) {
    SceneInstaller installer;
    engine->RegisterScene("level", [&](Scene& scene) {
        DiContainer::CreateSceneContext(scene, {&installer});
        auto* obj = scene.CreateObject("needy");
        obj->AddComponent<Needy>();
    });
    engine->LoadSceneNow("level");
    ASSERT_NE(DiContainer::SceneContext(engine->ActiveScene()), nullptr);
    DiContainer::SceneContext(engine->ActiveScene())->Resolve<Scores>();
    EXPECT_EQ(log, (std::vector<std::string>{"Clock made", "awake needy injected", "Scores made"}));
    log.clear();
    engine->RegisterScene("menu", [](Scene&) {});
    engine->LoadSceneNow("menu");
    EXPECT_EQ(log, (std::vector<std::string>{"Scores disposed (clock still 0)", "Clock disposed"}));
    EXPECT_EQ(DiContainer::SceneContext(engine->ActiveScene()), nullptr);
}

TEST_F(DiTest, InstantiatedTemplateIsInjectedEverywhereBeforeAnyAwake) {
    DiContainer::App().BindInterfacesTo<Clock, IClock>().AsSingle();
    DiContainer& ctx = DiContainer::CreateSceneContext(engine->ActiveScene());
    // The template is built outside any context: its own components stay empty.
    engine->ActiveScene().componentInitializer = nullptr;
    auto* root = SceneObject::Create("root");
    root->SetActive(false);
    auto* child = SceneObject::Create("child", root);
    auto* grandchild = SceneObject::Create("grandchild", child);
    root->AddComponent<Needy>();
    child->AddComponent<Needy>();
    grandchild->AddComponent<Needy>();
    log.clear();
    SceneObject* copy = ctx.Instantiate(*root);
    copy->SetActive(true);
    auto all = copy->GetComponentsInChildren<Needy>();
    ASSERT_EQ(all.size(), 3u);
    for (auto* n : all) {
        EXPECT_TRUE(n->injectedBeforeAwake);
        EXPECT_EQ(n->bus_, &ctx.signalBus());
    }
    // The clock is made lazily by the first injection; every Awake saw its services.
    EXPECT_EQ(log, (std::vector<std::string>{"Clock made", "awake root injected", "awake child injected",
                                             "awake grandchild injected"}));
    EXPECT_EQ(root->GetComponent<Needy>()->clock_, nullptr);
}

// ---- signals

TEST_F(DiTest, SignalBusDeclaredSignalsReachSubscribersInOrder) {
    DiContainer app;
    app.DeclareSignal<SignalScored>();
    DiContainer scene(&app, "scene");
    std::vector<int> got;
    Subscription first =
        scene.signalBus().Subscribe<SignalScored>([&](const SignalScored& s) { got.push_back(s.points); });
    Subscription second = app.signalBus().Subscribe<SignalScored>([&] { got.push_back(-1); });
    scene.signalBus().Fire(SignalScored{5});  // declared on the parent bus: reaches both
    first.Reset();
    app.signalBus().Fire(SignalScored{6});
    EXPECT_EQ(got, (std::vector<int>{5, -1, -1}));
}

TEST_F(DiTest, UndeclaredSignalIsAClearError) {
    DiContainer c;
    LogCapture capture;
    bool called = false;
    Subscription s = c.signalBus().Subscribe<SignalNeverDeclared>([&] { called = true; });
    c.signalBus().Fire(SignalNeverDeclared{});
    EXPECT_FALSE(called);
    EXPECT_FALSE(s.Active());
    EXPECT_EQ(
        capture.CountErrors("signal '(anonymous namespace)::SignalNeverDeclared': it was never declared"), 2);
}

}  // namespace
