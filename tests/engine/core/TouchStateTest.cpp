// Touch state per frame, from scripted pointer events: phases, small finger ids, deltas.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/EngineFixture.h"

namespace core_tests {
namespace {
using engine::Input;
using engine::TouchPhase;
using engine::Vec2;

class Touches : public testing_support::EngineFixture {
  protected:
    const engine::Touch* Finger(int id) { return engine->mutableTouches().FindByFinger(id); }
};

TEST_F(Touches, OneFingerGoesThroughEveryPhase) {
    platform.PointerDown(42, {100, 200});
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0) << "platform ids become small ids";
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{100, 200}));
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    platform.PointerMove(42, {110, 190});
    platform.PointerMove(42, {130, 170});  // two moves in one frame add up
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{30, -30}));
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{130, 170}));
    Step();
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{}));
    platform.PointerUp(42, {135, 170});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vec2{5, 0}));
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(Touches, SmallIdsAreReusedAfterAFingerLifts) {
    platform.PointerDown(7, {1, 1});
    platform.PointerDown(9, {2, 2});
    Step();
    ASSERT_NE(Finger(0), nullptr);
    ASSERT_NE(Finger(1), nullptr);
    EXPECT_EQ(Finger(1)->position, (Vec2{2, 2}));
    platform.PointerUp(7);
    Step(2);
    platform.PointerDown(11, {3, 3});
    Step();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Finger(0)->position, (Vec2{3, 3})) << "the free id 0 goes to the new finger";
    EXPECT_EQ(Finger(1)->position, (Vec2{2, 2}));
}

// Sequences inside a single poll: each finger still changes phase once a frame, nothing is lost.
struct Burst {
    const char* name;
    std::vector<char> events;        // d(own), m(ove), u(p) of one finger, all in one poll
    std::vector<TouchPhase> phases;  // the finger's phase on this frame and the following ones
};
class OnePollBursts : public Touches, public ::testing::WithParamInterface<Burst> {};

TEST_P(OnePollBursts, SpreadOverFrames) {
    Vec2 at{50, 50};
    for (char c : GetParam().events) {
        if (c == 'd') platform.PointerDown(5, at);
        if (c == 'm') platform.PointerMove(5, at = at + Vec2{10, 0});
        if (c == 'u') platform.PointerUp(5, at);
    }
    std::vector<TouchPhase> seen;
    for (std::size_t i = 0; i < GetParam().phases.size(); ++i) {
        Step();
        ASSERT_EQ(Input::touchCount(), 1) << "frame " << i;
        seen.push_back(Input::GetTouch(0).phase);
    }
    EXPECT_EQ(seen, GetParam().phases);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OnePollBursts,
    ::testing::Values(Burst{"DownUp", {'d', 'u'}, {TouchPhase::Began, TouchPhase::Ended}},
                      Burst{"DownMoveUp", {'d', 'm', 'u'}, {TouchPhase::Began, TouchPhase::Ended}},
                      Burst{"DownUpDownUp",
                            {'d', 'u', 'd', 'u'},
                            {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(Touches, StrayEventsOfUnknownFingersAreIgnored) {
    platform.PointerMove(3, {5, 5});
    platform.PointerUp(4, {5, 5});
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    platform.PointerDown(3, {5, 5});
    platform.PointerDown(3, {9, 9});  // a second down of the same finger
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).position, (Vec2{5, 5}));
    EXPECT_EQ(Input::mousePosition(), (Vec2{9, 9}));
}

// Systems removed while the frame loop runs them are not called again (a removed one may be gone).
TEST(EngineSystems, RunInOrderAndMayRemoveEachOtherMidFrame) {
    std::vector<std::string> calls;
    struct Recorder : engine::EngineSystem {
        Recorder(std::string n, int o, std::vector<std::string>& c)
            : name(std::move(n)), order(o), calls(c) {}
        int Order() const override { return order; }
        void OnInput() override {
            calls.push_back(name + ".input");
            if (onInput) onInput();
        }
        void OnTimers() override { calls.push_back(name + ".timers"); }
        std::string name;
        int order;
        std::vector<std::string>& calls;
        std::function<void()> onInput;
    };
    auto late = std::make_unique<Recorder>("late", 10, calls);
    Recorder early("early", -5, calls), middle("middle", 0, calls);
    engine::HeadlessPlatform platform;
    engine::Engine e(platform);  // after the systems: it tells them of its scenes when it ends
    e.AddSystem(late.get());
    e.AddSystem(&middle);
    e.AddSystem(&early);
    e.AddSystem(&early);  // twice is once
    e.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"early.input", "middle.input", "late.input", "early.timers",
                                               "middle.timers", "late.timers"}));
    calls.clear();
    middle.onInput = [&] {
        e.RemoveSystem(late.get());
        late.reset();  // freed while the loop is between systems
    };
    e.Frame();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"early.input", "middle.input", "early.timers", "middle.timers"}));
}

}  // namespace
}  // namespace core_tests
