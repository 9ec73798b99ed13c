#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/ReactiveTimer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/support/AsyncExtensions.h"
#include "tests/support/EngineFixture.h"

using engine::CancellationTokenSource;
using game::AsyncExtensions;

namespace {

class AsyncExtensionsTest : public testing_support::EngineFixture {};
class Receiver : public engine::Component {};

TEST(AsyncExtensionsMs, RoundsToTheNearestMillisecond) {
    struct Case {
        float seconds;
        int ms;
    };
    for (auto c : {Case{0.0004f, 0}, Case{0.0006f, 1}, Case{0.0f, 0}, Case{1.5f, 1500}, Case{0.2504f, 250},
                   Case{0.2506f, 251}, Case{-0.0006f, -1}})
        EXPECT_EQ(AsyncExtensions::ToMilliseconds(c.seconds), c.ms) << c.seconds;
}

TEST_F(AsyncExtensionsTest, InvokeWaitsUnscaledTimeByDefault) {
    int calls = 0;
    auto* obj = engine::SceneObject::Create("o");
    engine::Time::SetTimeScale(0.0f);  // a paused game does not hold back unscaled delays
    AsyncExtensions::InvokeDelayed(engine::Ref<engine::SceneObject>(obj), 0.5f, [&] { ++calls; });
    Step(29);
    EXPECT_EQ(calls, 0);
    Step(1);
    EXPECT_EQ(calls, 1);
    // Scaled: nothing happens while the time scale is 0.
    AsyncExtensions::InvokeDelayed(
        engine::Ref<engine::SceneObject>(obj), 0.5f, [&] { ++calls; }, false);
    Step(60);
    EXPECT_EQ(calls, 1);
    engine::Time::SetTimeScale(1.0f);
    Step(30);
    EXPECT_EQ(calls, 2);
}

TEST_F(AsyncExtensionsTest, DestroyedOwnerDropsTheCallAndADeadOneIsIgnored) {
    int calls = 0;
    auto* obj = engine::SceneObject::Create("o");
    auto* receiver = obj->AddComponent<Receiver>();
    AsyncExtensions::InvokeDelayed(receiver, 0.2f, [&] { ++calls; });
    AsyncExtensions::InvokeDelayed(engine::Ref<engine::SceneObject>(obj), 0.2f, [&] { ++calls; });
    engine::Ref<engine::Component> dead(receiver);
    engine::SceneObject::Destroy(obj);
    Step(30);
    EXPECT_EQ(calls, 0);
    engine::LogCapture capture;
    AsyncExtensions::InvokeDelayed(dead, 0.1f, [&] { ++calls; });
    Step(30);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_F(AsyncExtensionsTest, ValidationErrorsAndUnobservedActionFailure) {
    engine::LogCapture capture;
    CancellationTokenSource token;
    int calls = 0;
    AsyncExtensions::Invoke(1, token, nullptr, true);
    AsyncExtensions::Invoke(
        -1, token, [&] { ++calls; }, true);
    EXPECT_EQ(capture.CountErrors("Can`t invoke delayed action: action is null!"), 1);
    EXPECT_EQ(capture.CountErrors("Can`t invoke delayed action: delay is negative value!"), 1);
    AsyncExtensions::Invoke(
        0, token, [] { throw std::runtime_error("action broke"); }, true);
    Step();
    EXPECT_EQ(capture.CountErrors("Unobserved task failure: action broke"), 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(AsyncExtensionsTest, CreateTokenCancelsThePreviousSourceWithoutDisposingIt) {
    CancellationTokenSource cancel(nullptr);
    AsyncExtensions::CreateToken(cancel);
    CancellationTokenSource first = cancel;
    int calls = 0;
    AsyncExtensions::InvokeDelayed(this, 0.1f, cancel, [&] { ++calls; });
    AsyncExtensions::CreateToken(cancel);
    EXPECT_TRUE(first.IsCancellationRequested());
    EXPECT_FALSE(first.IsDisposed());
    EXPECT_FALSE(cancel.IsCancellationRequested());
    Step(30);
    EXPECT_EQ(calls, 0);

    // Linked to a component: its destruction cancels the new source; a dead component leaves it alone.
    auto* obj = engine::SceneObject::Create("o");
    auto* receiver = obj->AddComponent<Receiver>();
    AsyncExtensions::CreateLinkedTokenSource(receiver, cancel);
    CancellationTokenSource linked = cancel;
    engine::Ref<engine::Component> ref(receiver);
    engine::SceneObject::Destroy(obj);
    Step();
    EXPECT_TRUE(linked.IsCancellationRequested());
    AsyncExtensions::CreateLinkedTokenSource(ref, cancel);
    EXPECT_EQ(cancel, linked);

    AsyncExtensions::CancelDispose(cancel);
    EXPECT_TRUE(cancel.IsDisposed());
    CancellationTokenSource none(nullptr);
    AsyncExtensions::CancelDispose(none);  // the empty handle: nothing
    EXPECT_FALSE(none);
}

TEST_F(AsyncExtensionsTest, ReactiveTimerFiresOnceOrNotAtAllWhenDisposed) {
    int fired = 0, disposedFired = 0, ownedFired = 0;
    auto timer = engine::ReactiveTimer::Start(0.5f, [&] { ++fired; });
    auto disposed = engine::ReactiveTimer::Start(0.5f, [&] { ++disposedFired; });
    auto* obj = engine::SceneObject::Create("view");
    auto* owner = obj->AddComponent<Receiver>();
    engine::ReactiveTimer::Start(0.5f, [&] { ++ownedFired; }).AddTo(*owner);
    Step(10);
    disposed.Dispose();
    engine::SceneObject::Destroy(obj);
    Step(60);
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(timer.HasFired());
    EXPECT_EQ(disposedFired, 0);
    EXPECT_TRUE(disposed.IsDisposed());
    EXPECT_EQ(ownedFired, 0);
}

}  // namespace
