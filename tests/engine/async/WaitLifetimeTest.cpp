#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/async/TaskScheduler.h"
#include "engine/async/Wait.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class WaitLifetimeTest : public testing_support::EngineFixture {};

struct Op {
    bool done = false;
};

template <typename F>
constexpr bool UNTIL_ACCEPTS = requires(F&& f) {
    Wait::Until(std::forward<F>(f), CancellationToken{});
};
template <typename F>
constexpr bool WHILE_ACCEPTS = requires(F&& f) {
    Wait::While(std::forward<F>(f), CancellationToken{});
};

TEST_F(WaitLifetimeTest, OwningLambdaTemporaryIsRejectedWhereTheCompilerDestroysItTwice) {
    auto owning = [op = std::make_shared<Op>()] { return op->done; };
    using Owning = decltype(owning);
    bool done = false;
    auto byReference = [&done] { return done; };
    auto byValueTrivial = [done] { return done; };
    const bool accepted = !detail::DOUBLE_DESTROYS_AWAIT_TEMPORARIES;
    EXPECT_EQ(UNTIL_ACCEPTS<Owning>, accepted);
    EXPECT_EQ(WHILE_ACCEPTS<Owning>, accepted);
    // Every other form still compiles: named lambdas, lambdas that own nothing, std::function.
    EXPECT_TRUE(UNTIL_ACCEPTS<Owning&>);
    EXPECT_TRUE(WHILE_ACCEPTS<const Owning&>);
    EXPECT_TRUE(UNTIL_ACCEPTS<decltype(byReference)>);
    EXPECT_TRUE(WHILE_ACCEPTS<decltype(byValueTrivial)>);
    EXPECT_TRUE(UNTIL_ACCEPTS<std::function<bool()>>);
    EXPECT_TRUE(UNTIL_ACCEPTS<std::nullptr_t>);
}

// The forms the header recommends: each keeps what the condition owns alive for the whole wait and
// releases it exactly once, whether the wait ends or is cancelled. Tokens come from a call inside the
// co_await, which the compiler handles correctly.
Task<> NamedUntil(std::weak_ptr<Op>& seen, CancellationTokenSource& source) {
    auto op = std::make_shared<Op>();
    seen = op;
    auto ready = [op] { return op->done; };
    co_await Wait::Until(ready, source.Token());
}
Task<> NamedWhile(std::weak_ptr<Op>& seen, CancellationTokenSource& source) {
    auto op = std::make_shared<Op>();
    seen = op;
    auto busy = [op] { return !op->done; };
    co_await Wait::While(busy, source.Token());
}
Task<> NamedFunction(std::weak_ptr<Op>& seen, CancellationTokenSource& source) {
    std::function<bool()> ready;
    {
        auto op = std::make_shared<Op>();
        seen = op;
        ready = [op] { return op->done; };  // only the condition owns it
    }
    co_await Wait::Until(ready, source.Token());
}
Task<> ByReference(std::weak_ptr<Op>& seen, CancellationTokenSource& source) {
    auto op = std::make_shared<Op>();
    seen = op;
    co_await Wait::Until([&op] { return op->done; }, source.Token());
}
Task<> Seconds(std::weak_ptr<Op>& seen, CancellationTokenSource& source) {
    auto op = std::make_shared<Op>();
    seen = op;
    co_await Wait::Seconds(0.05f, false, source.Token());
}

TEST_F(WaitLifetimeTest, RecommendedFormsReleaseWhatTheConditionOwnsOnce) {
    using Routine = Task<> (*)(std::weak_ptr<Op>&, CancellationTokenSource&);
    const std::pair<const char*, Routine> cases[] = {
        {"named Until lambda", NamedUntil},
        {"named While lambda", NamedWhile},
        {"named std::function", NamedFunction},
        {"capture by reference", ByReference},
        {"Seconds", Seconds},
    };
    for (bool cancel : {false, true}) {
        for (const auto& [name, routine] : cases) {
            SCOPED_TRACE(std::string(name) + (cancel ? ", cancelled" : ", ended"));
            std::weak_ptr<Op> seen;
            CancellationTokenSource source;
            Task<> task = routine(seen, source);
            Step();
            ASSERT_FALSE(seen.expired());  // the wait holds it
            EXPECT_EQ(TaskScheduler::Current().WaitingCount(), 1u);
            if (cancel) {
                source.Cancel();
            } else {
                seen.lock()->done = true;
            }
            Step(5);
            EXPECT_TRUE(cancel ? task.IsCanceled() : task.IsSucceeded());
            EXPECT_TRUE(seen.expired());
            EXPECT_EQ(TaskScheduler::Current().WaitingCount(), 0u);
        }
    }
}

}  // namespace
