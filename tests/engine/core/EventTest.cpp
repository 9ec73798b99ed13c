// Event<Args...>: subscription order, handles, and handlers that change the event while it is raised.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace core_tests {
namespace {
using engine::Event;
using engine::Subscription;
using Strings = std::vector<std::string>;

TEST(Event, RaisesInSubscriptionOrderWithArguments) {
    Event<int, const std::string&> e;
    Strings seen;
    auto a = e.Subscribe([&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
    e += [&](int n, const std::string& s) { seen.push_back("b" + std::to_string(n) + s); };
    auto c = e.Subscribe([&](int n, const std::string& s) { seen.push_back("c" + std::to_string(n) + s); });
    e.Invoke(1, "x");
    e(2, "y");
    EXPECT_EQ(seen, (Strings{"a1x", "b1x", "c1x", "a2y", "b2y", "c2y"}));
}

TEST(Event, SubscriptionHandleUnsubscribes) {
    Event<> e;
    int calls = 0;
    {
        auto scoped = e.Subscribe([&] { ++calls; });
        e.Invoke();
    }  // destroyed: gone
    e.Invoke();
    EXPECT_EQ(calls, 1);

    auto s = e.Subscribe([&] { ++calls; });
    Subscription moved = std::move(s);
    EXPECT_FALSE(s.Active());
    EXPECT_TRUE(moved.Active());
    e.Invoke();
    moved.Reset();
    moved.Reset();  // twice is harmless
    e.Invoke();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(e.Count(), 0u);

    auto id = e.Add([&] { calls += 10; });
    e.Remove(id);
    e.Invoke();
    EXPECT_EQ(calls, 2);
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Event<> e;
        s = e.Subscribe([] {});
    }
    s.Reset();  // the event is gone: nothing to remove, nothing to crash on
    EXPECT_FALSE(s.Active());
}

// What one handler (the second of three) does to the event while it is raised.
struct Reentry {
    const char* name;
    Strings firstRaise;
    Strings secondRaise;
};
class EventReentry : public ::testing::TestWithParam<Reentry> {};

TEST_P(EventReentry, HandlersMayChangeTheEventDuringTheRaise) {
    const std::string what = GetParam().name;
    Event<> e;
    Strings seen;
    Subscription a, b, c, added;
    bool reraised = false;
    a = e.Subscribe([&] { seen.push_back("a"); });
    b = e.Subscribe([&] {
        seen.push_back("b");
        if (what == "RemovesItself") b.Reset();
        if (what == "RemovesTheNext") c.Reset();
        if (what == "RemovesThePrevious") a.Reset();
        if (what == "AddsOne" && !added.Active()) added = e.Subscribe([&] { seen.push_back("new"); });
        if (what == "ClearsAll") e.Clear();
        if (what == "RaisesAgain" && !reraised) {
            reraised = true;
            e.Invoke();
        }
        if (what == "ReplacesItself") b = e.Subscribe([&] { seen.push_back("b2"); });
    });
    c = e.Subscribe([&] { seen.push_back("c"); });
    e.Invoke();
    EXPECT_EQ(seen, GetParam().firstRaise);
    seen.clear();
    e.Invoke();
    EXPECT_EQ(seen, GetParam().secondRaise);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventReentry,
    ::testing::Values(Reentry{"Nothing", {"a", "b", "c"}, {"a", "b", "c"}},
                      Reentry{"RemovesItself", {"a", "b", "c"}, {"a", "c"}},
                      Reentry{"RemovesTheNext", {"a", "b"}, {"a", "b"}},
                      Reentry{"RemovesThePrevious", {"a", "b", "c"}, {"b", "c"}},
                      Reentry{"AddsOne", {"a", "b", "c"}, {"a", "b", "c", "new"}},
                      Reentry{"ClearsAll", {"a", "b"}, {}},
                      // The nested raise runs the whole list, then the outer one finishes.
                      Reentry{"RaisesAgain", {"a", "b", "a", "b", "c", "c"}, {"a", "b", "c"}},
                      Reentry{"ReplacesItself", {"a", "b", "c"}, {"a", "c", "b2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Event, HandlerMayDestroyTheEventsOwner) {
    struct Owner {
        Event<int> changed;
    };
    auto owner = std::make_unique<Owner>();
    Strings seen;
    owner->changed += [&](int) {
        seen.push_back("first");
        owner.reset();
    };
    owner->changed += [&](int) { seen.push_back("second"); };
    owner->changed.Invoke(1);
    EXPECT_EQ(owner, nullptr);
    // The raise that was running finishes with its snapshot.
    EXPECT_EQ(seen, (Strings{"first", "second"}));
}

TEST(Event, CopyStartsWithoutHandlers) {
    Event<> e;
    int calls = 0;
    e += [&] { ++calls; };
    Event<> copy = e;
    copy.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copy.Count(), 0u);
    e.Invoke();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace core_tests
