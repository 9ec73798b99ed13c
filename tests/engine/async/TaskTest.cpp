#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/LifetimeTokens.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TaskTest : public testing_support::EngineFixture {};

class Owner : public Component {};

// Each step of a routine appends to the log so the order and the stopping point are visible.
Task<> Waiter(std::vector<std::string>& log, float seconds, CancellationToken token, std::string name) {
    log.push_back(name + ":start");
    co_await Wait::Seconds(seconds, false, token);
    log.push_back(name + ":end");
}

Task<int> Value(int v, CancellationToken token) {
    co_await Wait::NextFrame(token);
    co_return v * 2;
}

Task<> Outer(std::vector<std::string>& log, CancellationToken token) {
    log.push_back("outer:start");
    co_await Waiter(log, 1.0f, token, "inner");
    log.push_back("outer:end");
}

TEST_F(TaskTest, SecondsResumeOnTheFrameTheTimeIsReached) {
    std::vector<std::string> log;
    Waiter(log, 0.5f, {}, "w").Forget();
    EXPECT_EQ(log, (std::vector<std::string>{"w:start"}));
    Step(29);
    EXPECT_EQ(log.size(), 1u);
    Step(1);  // 30 frames of 1/60 s
    EXPECT_EQ(log.back(), "w:end");
    EXPECT_EQ(TaskScheduler::Current().WaitingCount(), 0u);
}

TEST_F(TaskTest, ScaledAndUnscaledTime) {
    std::vector<std::string> log;
    Time::SetTimeScale(0.5f);
    auto scaled = [&]() -> Task<> {
        co_await Wait::Seconds(0.5f, false);
        log.push_back("scaled");
    };
    auto unscaled = [&]() -> Task<> {
        co_await Wait::Seconds(0.5f, true);
        log.push_back("unscaled");
    };
    scaled().Forget();
    unscaled().Forget();
    Step(30);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled"}));
    Step(30);
    EXPECT_EQ(log, (std::vector<std::string>{"unscaled", "scaled"}));
    Time::SetTimeScale(1.0f);
}

TEST_F(TaskTest, UntilWhileAndNextFrame) {
    int counter = 0;
    std::vector<std::string> log;
    auto routine = [&]() -> Task<> {
        co_await Wait::Until([&] { return counter >= 3; });
        log.push_back("until");
        co_await Wait::While([&] { return counter < 5; });
        log.push_back("while");
        co_await Wait::NextFrame();
        log.push_back("next");
    };
    routine().Forget();
    counter = 3;  // already true: the routine goes on at once when checked
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"until"}));
    counter = 5;
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"until", "while"}));
    Step();
    EXPECT_EQ(log.back(), "next");
}

TEST_F(TaskTest, AwaitingATaskGivesItsValue) {
    int got = 0;
    auto routine = [&]() -> Task<> { got = co_await Value(21, {}); };
    auto t = routine();
    EXPECT_FALSE(t.IsCompleted());
    Step();
    EXPECT_EQ(got, 42);
    EXPECT_TRUE(t.IsSucceeded());
}

TEST_F(TaskTest, CancellationBetweenFramesEndsQuietly) {
    std::vector<std::string> log;
    CancellationTokenSource cts;
    Waiter(log, 1.0f, cts.Token(), "w").Forget();
    Step(10);
    cts.Cancel();
    EXPECT_EQ(TaskScheduler::Current().WaitingCount(), 0u);  // freed inside Cancel()
    Step(120);
    EXPECT_EQ(log, (std::vector<std::string>{"w:start"}));
}

TEST_F(TaskTest, AwaiterOfACancelledTaskIsCancelledToo) {
    std::vector<std::string> log;
    CancellationTokenSource cts;
    auto outer = Outer(log, cts.Token());
    Step(5);
    cts.Cancel();
    EXPECT_TRUE(outer.IsCanceled());
    Step(120);
    EXPECT_EQ(log, (std::vector<std::string>{"outer:start", "inner:start"}));
}

TEST_F(TaskTest, SuppressingAwaiterLearnsOfTheCancellationAndGoesOn) {
    std::vector<std::string> log;
    CancellationTokenSource cts;
    auto routine = [&]() -> Task<> {
        bool cancelled = co_await Waiter(log, 1.0f, cts.Token(), "inner").SuppressCancellation();
        log.push_back(cancelled ? "saw cancel" : "no cancel");
        std::optional<int> v = co_await Value(4, {}).SuppressCancellation();
        log.push_back("value " + std::to_string(v.value_or(-1)));
    };
    routine().Forget();
    Step(3);
    cts.Cancel();
    EXPECT_EQ(log.size(), 1u);  // resumed on the next timer step, not inside Cancel()
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"inner:start", "saw cancel"}));
    Step();
    EXPECT_EQ(log.back(), "value 8");
}

TEST_F(TaskTest, AlreadyCancelledTokenStopsAtTheFirstWait) {
    std::vector<std::string> log;
    CancellationTokenSource cts;
    cts.Cancel();
    auto t = Waiter(log, 0.0f, cts.Token(), "w");
    Step();
    EXPECT_TRUE(t.IsCanceled());
    EXPECT_EQ(log, (std::vector<std::string>{"w:start"}));
}

TEST_F(TaskTest, LinkedSourceCancelledByAnyParent) {
    CancellationTokenSource a, b;
    auto linked = CancellationTokenSource::CreateLinked({a.Token(), b.Token()});
    std::vector<std::string> log;
    Waiter(log, 1.0f, linked.Token(), "w").Forget();
    EXPECT_FALSE(linked.IsCancellationRequested());
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_FALSE(a.IsCancellationRequested());
    Step(120);
    EXPECT_EQ(log.size(), 1u);
    // Linked to an already cancelled token: cancelled from the start. A disposed source no longer follows.
    EXPECT_TRUE(CancellationTokenSource::CreateLinked({b.Token()}).IsCancellationRequested());
    CancellationTokenSource c;
    auto detached = CancellationTokenSource::CreateLinked({c.Token()});
    detached.Dispose();
    c.Cancel();
    EXPECT_FALSE(detached.IsCancellationRequested());
}

TEST_F(TaskTest, TaskAwaitingATaskAwaitingADestroyedComponent) {
    auto* obj = SceneObject::Create("owner");
    auto* owner = obj->AddComponent<Owner>();
    std::vector<std::string> log;
    auto routine = [&]() -> Task<> {
        log.push_back("top:start");
        co_await Outer(log, GetCancellationTokenOnDestroy(*owner));
        log.push_back("top:end");
    };
    routine().Forget();
    Step(5);
    Component::Destroy(owner);
    Step();  // destroyed at the end of this frame: every frame goes with it
    EXPECT_EQ(TaskScheduler::Current().WaitingCount(), 0u);
    Step(120);
    EXPECT_EQ(log, (std::vector<std::string>{"top:start", "outer:start", "inner:start"}));
}

TEST_F(TaskTest, SceneUnloadFreesSuspendedFramesWithoutRunningThem) {
    engine->RegisterScene("a", [](Scene&) {});
    engine->LoadSceneNow("a");
    std::vector<std::string> log;
    auto* obj = SceneObject::Create("holder");
    auto objectToken = GetCancellationTokenOnDestroy(*obj);
    auto sceneToken = GetCancellationTokenOnUnload(engine->ActiveScene());
    // A frame holding a pointer to the object: touching it after the unload would be caught by ASan.
    auto touch = [&](CancellationToken token) -> Task<> {
        co_await Wait::Seconds(10, false, token);
        log.push_back(obj->name);
    };
    touch(objectToken).Forget();
    touch(sceneToken).Forget();
    Step(2);
    engine->LoadSceneNow("a");
    EXPECT_EQ(TaskScheduler::Current().WaitingCount(), 0u);
    Step(700);
    EXPECT_TRUE(log.empty());
}

TEST_F(TaskTest, FailureReachesTheAwaiterOrIsLogged) {
    LogCapture capture;
    auto failing = [](CancellationToken) -> Task<int> {
        co_await Wait::NextFrame();
        throw std::runtime_error("boom");
    };
    std::string caught;
    auto catcher = [&]() -> Task<> {
        try {
            co_await failing({});
        } catch (const std::exception& e) {
            caught = e.what();
        }
    };
    catcher().Forget();
    failing({}).Forget();
    Step();
    EXPECT_EQ(caught, "boom");
    EXPECT_EQ(capture.CountErrors("Unobserved task failure: boom"), 1);
}

TEST_F(TaskTest, HeldTaskDestroyedWhileAwaitedCancelsItsAwaiter) {
    std::vector<std::string> log;
    auto held = std::make_unique<Task<>>(Waiter(log, 1.0f, {}, "held"));
    auto routine = [&]() -> Task<> {
        bool cancelled = co_await held->SuppressCancellation();
        log.push_back(cancelled ? "cancelled" : "done");
    };
    routine().Forget();
    Step(2);
    held.reset();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"held:start", "cancelled"}));
}

TEST_F(TaskTest, EngineEndFreesEverythingStillWaiting) {
    std::vector<std::string> log;
    Waiter(log, 100.0f, {}, "w").Forget();
    Task<> held = Waiter(log, 100.0f, {}, "h");
    Step();
    engine.reset();  // ASan: no leak, no use after free, nothing resumed
    EXPECT_TRUE(held.IsCanceled());
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
