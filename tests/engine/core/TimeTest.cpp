// The clock: measured deltas are clamped so a long pause never teleports the game; scaled time follows
// the time scale; headless runs step a fixed 1/60 s.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/support/EngineFixture.h"

namespace core_tests {
namespace {
using engine::Time;

// A headless platform whose clock is measured like a window's, with gaps the test chooses.
class MeasuredClock : public engine::HeadlessPlatform {
  public:
    std::optional<float> FixedDelta() const override { return std::nullopt; }
    void WaitForNextFrame(int) override {}
};

struct Gap {
    const char* name;
    double seconds;  // real time between two frames
    float timeScale;
    float unscaled;  // expected deltas
    float scaled;
};
class ClampedDelta : public ::testing::TestWithParam<Gap> {};

TEST_P(ClampedDelta, MeasuredGapsAreClampedThenScaled) {
    const Gap g = GetParam();
    MeasuredClock platform;
    engine::Engine e(platform);
    e.Frame();  // the first frame counts as 1/60 s
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 60);
    const float timeBefore = Time::time(), unscaledBefore = Time::unscaledTime();
    const double realBefore = Time::realtimeSinceStartup();
    Time::SetTimeScale(g.timeScale);
    platform.AdvanceRealTime(g.seconds);
    e.Frame();
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), g.unscaled);
    EXPECT_FLOAT_EQ(Time::deltaTime(), g.scaled);
    EXPECT_FLOAT_EQ(Time::time() - timeBefore, g.scaled);
    EXPECT_FLOAT_EQ(Time::unscaledTime() - unscaledBefore, g.unscaled);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup() - realBefore, g.seconds) << "real time is never clamped";
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, ClampedDelta,
    ::testing::Values(Gap{"OneFrame", 1.0 / 60, 1, 1.0f / 60, 1.0f / 60},
                      Gap{"JustUnderTheClamp", 0.099, 1, 0.099f, 0.099f},
                      Gap{"AtTheClamp", Time::MAX_DELTA, 1, Time::MAX_DELTA, Time::MAX_DELTA},
                      Gap{"LongPause", 30.0, 1, Time::MAX_DELTA, Time::MAX_DELTA},
                      Gap{"LongPauseHalfSpeed", 30.0, 0.5f, Time::MAX_DELTA, Time::MAX_DELTA / 2},
                      Gap{"Paused", 0.02, 0, 0.02f, 0}, Gap{"DoubleSpeed", 0.02, 2, 0.02f, 0.04f},
                      Gap{"NoTimeAtAll", 0, 1, 0, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Clock, NegativeTimeScaleIsZero) {
    engine::HeadlessPlatform platform;
    engine::Engine e(platform);
    Time::SetTimeScale(-3);
    EXPECT_EQ(Time::timeScale(), 0);
    e.Frame();
    EXPECT_EQ(Time::deltaTime(), 0);
}

TEST(Clock, HeadlessStepsAFixedSixtiethWhateverRealTimeDoes) {
    engine::HeadlessPlatform platform;
    engine::Engine e(platform);
    for (int i = 0; i < 120; ++i) {
        if (i == 50) platform.AdvanceRealTime(10);  // a stall of the test machine changes nothing
        e.Frame();
        ASSERT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60) << "frame " << i;
    }
    EXPECT_NEAR(Time::time(), 2.0f, 1e-4f);
    EXPECT_EQ(Time::frameCount(), 120);
}

TEST(Clock, ANewEngineStartsTheClockAgain) {
    engine::HeadlessPlatform platform;
    {
        engine::Engine e(platform);
        Time::SetTimeScale(0.25f);
        e.RunFrames(10);
    }
    engine::Engine e(platform);
    EXPECT_EQ(Time::time(), 0);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(Time::frameCount(), 0);
}

}  // namespace
}  // namespace core_tests
