#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenEngine.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TweenTest : public testing_support::EngineFixture {
  protected:
    Tween Float(float& value, float end, float duration) {
        return Tween::To([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
    }
};

TEST_F(TweenTest, LinearFloatReachesItsEndOnTheLastFrame) {
    float v = 0;
    bool completed = false, killed = false;
    Tween t = Float(v, 10, 1.0f)->SetEase(Ease::Linear)->OnComplete([&] { completed = true; })->OnKill([&] {
        killed = true;
    });
    Step(30);
    EXPECT_NEAR(v, 5.0f, 1e-4f);
    EXPECT_TRUE(t.IsPlaying());
    Step(29);
    EXPECT_FALSE(completed);
    Step(1);
    EXPECT_EQ(v, 10.0f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(killed);  // auto-kill after the last loop runs the kill callbacks too
    EXPECT_FALSE(t.IsActive());
    t.Kill();  // a dead handle is harmless
    t.SetEase(Ease::OutBack)->Rewind();
}

struct LoopCase {
    LoopType type;
    int loops;
    float expected;
};

class TweenLoops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, LandOnExactValues) {
    const LoopCase c = GetParam();
    float v = 0.1f;
    int steps = 0;
    Float(v, 0.7f, 0.25f)->SetEase(Ease::InOutSine)->SetLoops(c.loops, c.type)->OnStepComplete([&] {
        ++steps;
    });
    Step(15 * c.loops + 1);
    EXPECT_EQ(v, c.expected);  // exact, not near
    EXPECT_EQ(steps, c.loops);
}

INSTANTIATE_TEST_SUITE_P(Types, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 3, 0.7f},
                                           LoopCase{LoopType::Yoyo, 4, 0.1f},
                                           LoopCase{LoopType::Yoyo, 3, 0.7f},
                                           LoopCase{LoopType::Incremental, 3, 0.7f + (0.7f - 0.1f) * 2}));

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    float v = 0;
    bool completed = false;
    Tween t = Float(v, 1, 0.1f)->SetLoops(-1, LoopType::Yoyo)->OnComplete([&] { completed = true; });
    Step(600);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_FALSE(completed);
    EXPECT_GE(t.CompletedLoops(), 99);
    t.Complete();  // not for endless loops
    EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenTest, DelayStartValueTakenAfterDelayAndRewindIncludesIt) {
    float v = 0;
    Tween t = Float(v, 1, 0.5f)->SetDelay(0.5f)->SetEase(Ease::Linear);
    Step(15);
    v = 2;  // changed during the delay: the tween starts from here
    Step(15);
    EXPECT_EQ(v, 2.0f);
    Step(15);
    EXPECT_NEAR(v, 1.5f, 1e-3f);
    t.Rewind();
    EXPECT_EQ(v, 2.0f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_TRUE(t.IsActive());
    t.Play();
    Step(29);  // the delay again
    EXPECT_EQ(v, 2.0f);
    Step(31);
    EXPECT_EQ(v, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTimeIgnoresTheTimeScale) {
    float scaled = 0, unscaled = 0;
    Float(scaled, 1, 1.0f)->SetEase(Ease::Linear);
    Float(unscaled, 1, 1.0f)->SetEase(Ease::Linear)->SetUpdate(true);
    Time::SetTimeScale(0.0f);
    Step(60);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    float a = 0, b = 0;
    std::vector<std::string> log;
    Tween ta = Float(a, 5, 1)->OnComplete([&] { log.push_back("a complete"); })->OnKill([&] {
        log.push_back("a kill");
    });
    Tween tb = Float(b, 5, 1)->OnComplete([&] { log.push_back("b complete"); })->OnKill([&] {
        log.push_back("b kill");
    });
    Step(10);
    ta.Kill();
    tb.Kill(true);
    EXPECT_LT(a, 5.0f);
    EXPECT_EQ(b, 5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"a kill", "b complete", "b kill"}));
}

TEST_F(TweenTest, KillingItselfAndItsSiblingInsideTheCompletionCallback) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;
    Tween tb = Float(b, 1, 2)->OnKill([&] { log.push_back("b kill"); });
    Tween ta;
    ta = Float(a, 1, 0.5f)->OnComplete([&] {
        log.push_back("a complete");
        ta.Kill();
        tb.Kill();
        ta.Kill();                                                    // again: nothing
        Float(c, 1, 0.5f)->OnKill([&] { log.push_back("c kill"); });  // starting one is fine too
    });
    ta.OnKill([&] { log.push_back("a kill"); });
    Step(30);
    EXPECT_EQ(log, (std::vector<std::string>{"a complete", "a kill", "b kill"}));
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(tb.IsActive());
    Step(31);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(log.back(), "c kill");
}

TEST_F(TweenTest, RewindOrRestartInsideItsOwnCompletionKeepsItAlive) {
    float v = 0;
    int completes = 0;
    Tween t;
    t = Float(v, 1, 0.25f)->SetEase(Ease::Linear)->OnComplete([&] {
        if (++completes < 3) t.Restart();
    });
    Step(16 * 3);
    EXPECT_EQ(completes, 3);
    EXPECT_FALSE(t.IsActive());
    float w = 0;
    Tween r;
    r = Float(w, 1, 0.25f)->OnComplete([&] { r.Rewind(); });
    Step(20);
    EXPECT_TRUE(r.IsActive());  // rewound, so not auto-killed
    EXPECT_FALSE(r.IsPlaying());
    EXPECT_EQ(w, 0.0f);
}

TEST_F(TweenTest, LinkedObjectDestroyedMidLoopKillsTheTween) {
    auto* obj = SceneObject::Create("icon");
    int kills = 0, completes = 0;
    Tween t = TransformTweens::LocalMove(obj->transform(), {10, 0, 0}, 0.5f)
                  ->SetLoops(4, LoopType::Yoyo)
                  ->OnKill([&] { ++kills; })
                  ->OnComplete([&] { ++completes; });
    Step(40);  // second loop
    SceneObject::Destroy(obj);
    Step();
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, 0);
    Step(120);  // ASan: the setter never touches the freed transform
}

TEST_F(TweenTest, DestroyingTheLinkedObjectFromAStepCallback) {
    auto* obj = SceneObject::Create("icon");
    int kills = 0;
    int loops = 0;
    Tween t = TransformTweens::Scale(obj->transform(), {2, 2, 1}, 0.1f)
                  ->SetLoops(-1)
                  ->OnStepComplete([&] {
                      if (++loops == 2) SceneObject::Destroy(obj);
                  })
                  ->OnKill([&] { ++kills; });
    Step(30);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(loops, 2);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, SequenceAppendJoinInsertAndCallbacks) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> log;
    Sequence s = Sequence::Create();
    s.Append(Float(a, 1, 0.5f)->SetEase(Ease::Linear))
        .Join(Float(b, 1, 0.25f)->SetEase(Ease::Linear))
        .AppendCallback([&] { log.push_back("middle"); })
        .Append(Float(c, 1, 0.5f)->SetEase(Ease::Linear));
    s.InsertCallback(0, [&] { log.push_back("start"); });
    s.OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
    Step(15);
    EXPECT_NEAR(a, 0.5f, 1e-3f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(c, 0.0f);
    Step(15);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "middle"}));
    Step(30);
    EXPECT_EQ(c, 1.0f);
    EXPECT_EQ(log.back(), "done");
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, ParallelGroupCompletesWithItsLongestMember) {
    float a = 0, b = 0;
    int completes = 0;
    Sequence g = Sequence::Parallel({Float(a, 1, 0.25f), Float(b, 1, 0.5f)});
    g.OnComplete([&] { ++completes; });
    Step(16);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(completes, 0);
    Step(15);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, SequenceYoyoAndRestartLoopsComeBack) {
    float a = 0, b = 0;
    Sequence s = Sequence::Create();
    s.Append(Float(a, 1, 0.25f)).Append(Float(b, 2, 0.25f));
    s.SetLoops(2, LoopType::Yoyo);
    Step(30);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 2.0f);
    Step(31);
    EXPECT_EQ(a, 0.0f);
    EXPECT_EQ(b, 0.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, KillingTheSequenceFromAChildCallback) {
    float a = 0, b = 0;
    int kills = 0;
    Sequence s = Sequence::Create();
    s.Append(Float(a, 1, 0.25f)->OnComplete([&] { s.Kill(); })).Append(Float(b, 1, 0.25f)->OnKill([&] {
        ++kills;
    }));
    Step(60);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(b, 0.0f);
    EXPECT_EQ(kills, 1);  // its members die with it
}

TEST_F(TweenTest, HandlesStaySafeWhenSlotsAreReused) {
    float v = 0;
    Tween old = Float(v, 1, 0.1f);
    old.Kill();
    Tween fresh = Float(v, 1, 0.1f);
    EXPECT_EQ(old.Index(), fresh.Index());  // the slot came back from the pool...
    EXPECT_FALSE(old.IsActive());           // ...but the old handle does not see the new tween
    old.Kill();
    EXPECT_TRUE(fresh.IsActive());
    // Creating and killing many does not grow the pool beyond what is alive at once.
    auto pool = TweenEngine::Current().PoolSize();
    for (int i = 0; i < 5000; ++i) Float(v, 1, 1).Kill();
    EXPECT_EQ(TweenEngine::Current().PoolSize(), pool);
}

TEST_F(TweenTest, KillTargetAndIntegerTween) {
    int coins = 0;
    int target = 0;
    Tween::To([&] { return coins; }, [&](int c) { coins = c; }, 100, 1.0f)->SetTarget(&target);
    Step(30);
    EXPECT_GT(coins, 0);
    EXPECT_EQ(Tween::KillTarget(&target, true), 1);
    EXPECT_EQ(coins, 100);
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

// Setters live in the pool slot, or on the heap when their captures do not fit: both kinds are
// called on every step and their captures are released when the tween dies.
TEST_F(TweenTest, SmallAndLargeSettersAreCalledAndReleased) {
    auto token = std::make_shared<int>(0);
    float small = 0, large = 0;
    struct Big {
        double pad[6];
    } big{};
    Tween a = Tween::To([] { return 0.0f; }, [&small, token](float v) { small = v; }, 10.0f, 1.0f)
                  ->SetEase(Ease::Linear);
    Tween b =
        Tween::To([] { return 0.0f; },
                  [&large, token, big](float v) { large = v + static_cast<float>(big.pad[5]); }, 10.0f, 1.0f)
            ->SetEase(Ease::Linear);
    EXPECT_EQ(token.use_count(), 3);
    Step(30);
    EXPECT_NEAR(small, 5.0f, 1e-4f);
    EXPECT_EQ(large, small);
    a.Kill();
    EXPECT_EQ(token.use_count(), 2);
    Step(30);
    EXPECT_EQ(large, 10.0f);  // completed and auto-killed
    EXPECT_FALSE(b.IsActive());
    EXPECT_EQ(token.use_count(), 1);
}

TEST(EaseTest, StepCurvesMatchEvaluateExactly) {
    int covered = 0;
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        auto ease = static_cast<Ease>(i);
        bool inline_ = false;
        for (int n = 1; n < 1000; ++n) {
            float t = static_cast<float>(n) / 1000.0f, e = -1;
            inline_ = detail::EvaluatePolynomialEase(ease, t, e);
            if (!inline_) break;
            ASSERT_EQ(e, Easing::Evaluate(ease, t)) << Easing::Name(ease) << " at " << t;
        }
        covered += inline_;
    }
    EXPECT_EQ(covered, 14);  // Unset, Linear and the Quad..Quint families
}

TEST(EaseTest, NamesRoundTripAndEndsAreExact) {
    for (int i = 1; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        auto ease = static_cast<Ease>(i);
        auto name = Easing::Name(ease);
        ASSERT_FALSE(name.empty());
        EXPECT_EQ(Easing::FromName(name), ease);
        EXPECT_EQ(Easing::Evaluate(ease, 0), 0.0f) << name;
        EXPECT_EQ(Easing::Evaluate(ease, 1), 1.0f) << name;
    }
    EXPECT_FALSE(Easing::FromName("Wobble").has_value());
    EXPECT_GT(Easing::Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
    EXPECT_LT(Easing::Evaluate(Ease::InBack, 0.2f), 0.0f);   // pulls back first
    EXPECT_NEAR(Easing::Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
    EXPECT_EQ(Easing::Evaluate(Ease::Flash, 1, 2), 0.0f);  // an even flash count ends at the start
}

}  // namespace
