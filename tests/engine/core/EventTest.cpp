// Event<Owner, Args...>: subscription order, handles, handlers that change the event while it is
// raised, and who may raise.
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

// The owner of an event: the only one that raises or clears it.
template <typename... Args>
struct Source {
    Event<Source, Args...> changed;
    void Raise(Args... args) { changed.Raise(args...); }
    void Clear() { changed.Clear(); }
};

// An interface that declares an event and an implementation that raises it.
struct IFinisher : engine::EventOwner<IFinisher> {
    virtual ~IFinisher() = default;
    Event<IFinisher, int> OnFinished;
    virtual void Finish() = 0;
};
struct Finisher : IFinisher {
    void Finish() override { Raise(OnFinished, 7); }
};

template <typename E>
concept RaisableFromOutside = requires(const E& e) {
    e.Raise();
};
template <typename E>
concept ClearableFromOutside = requires(E& e) {
    e.Clear();
};
static_assert(!RaisableFromOutside<Event<Source<>>>, "only the owner raises");
static_assert(!ClearableFromOutside<Event<Source<>>>, "only the owner clears");
static_assert(!RaisableFromOutside<Event<IFinisher, int>>);

TEST(Event, RaisesInSubscriptionOrderWithArguments) {
    Source<int, const std::string&> e;
    Strings seen;
    auto a = e.changed.Subscribe(
        [&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
    auto b = e.changed.Subscribe(
        [&](int n, const std::string& s) { seen.push_back("b" + std::to_string(n) + s); });
    e.Raise(1, "x");
    e.Raise(2, "y");
    EXPECT_EQ(seen, (Strings{"a1x", "b1x", "a2y", "b2y"}));
}

TEST(Event, InterfaceImplementationRaisesTheInterfacesEvent) {
    Finisher finisher;
    IFinisher& asInterface = finisher;
    int got = 0;
    auto s = asInterface.OnFinished.Subscribe([&](int v) { got = v; });
    asInterface.Finish();
    EXPECT_EQ(got, 7);
}

TEST(Event, SubscriptionHandleUnsubscribes) {
    Source<> e;
    int calls = 0;
    {
        auto scoped = e.changed.Subscribe([&] { ++calls; });
        e.Raise();
    }  // destroyed: gone
    e.Raise();
    EXPECT_EQ(calls, 1);

    auto s = e.changed.Subscribe([&] { ++calls; });
    Subscription moved = std::move(s);
    EXPECT_FALSE(s.Active());
    EXPECT_TRUE(moved.Active());
    e.Raise();
    moved.Reset();
    moved.Reset();  // twice is harmless
    e.Raise();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(e.changed.Count(), 0u);
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        Source<> e;
        s = e.changed.Subscribe([] {});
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
    Source<> e;
    Strings seen;
    Subscription a, b, c, added;
    bool reraised = false;
    a = e.changed.Subscribe([&] { seen.push_back("a"); });
    b = e.changed.Subscribe([&] {
        seen.push_back("b");
        if (what == "RemovesItself") b.Reset();
        if (what == "RemovesTheNext") c.Reset();
        if (what == "RemovesThePrevious") a.Reset();
        if (what == "AddsOne" && !added.Active()) added = e.changed.Subscribe([&] { seen.push_back("new"); });
        if (what == "OwnerClearsAll") e.Clear();
        if (what == "RaisesAgain" && !reraised) {
            reraised = true;
            e.Raise();
        }
        if (what == "ReplacesItself") b = e.changed.Subscribe([&] { seen.push_back("b2"); });
    });
    c = e.changed.Subscribe([&] { seen.push_back("c"); });
    e.Raise();
    EXPECT_EQ(seen, GetParam().firstRaise);
    seen.clear();
    e.Raise();
    EXPECT_EQ(seen, GetParam().secondRaise);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventReentry,
    ::testing::Values(Reentry{"Nothing", {"a", "b", "c"}, {"a", "b", "c"}},
                      Reentry{"RemovesItself", {"a", "b", "c"}, {"a", "c"}},
                      Reentry{"RemovesTheNext", {"a", "b"}, {"a", "b"}},
                      Reentry{"RemovesThePrevious", {"a", "b", "c"}, {"b", "c"}},
                      Reentry{"AddsOne", {"a", "b", "c"}, {"a", "b", "c", "new"}},
                      Reentry{"OwnerClearsAll", {"a", "b"}, {}},
                      // The nested raise runs the whole list, then the outer one finishes.
                      Reentry{"RaisesAgain", {"a", "b", "a", "b", "c", "c"}, {"a", "b", "c"}},
                      Reentry{"ReplacesItself", {"a", "b", "c"}, {"a", "c", "b2"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(Event, HandlerMayDestroyTheEventsOwner) {
    auto owner = std::make_unique<Source<int>>();
    Strings seen;
    auto first = owner->changed.Subscribe([&](int) {
        seen.push_back("first");
        owner.reset();
    });
    auto second = owner->changed.Subscribe([&](int) { seen.push_back("second"); });
    owner->Raise(1);
    EXPECT_EQ(owner, nullptr);
    // The raise that was running finishes with its snapshot.
    EXPECT_EQ(seen, (Strings{"first", "second"}));
}

TEST(Event, CopyStartsWithoutHandlers) {
    Source<> e;
    int calls = 0;
    auto s = e.changed.Subscribe([&] { ++calls; });
    Source<> copy = e;
    copy.Raise();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(copy.changed.Count(), 0u);
    e.Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace core_tests
