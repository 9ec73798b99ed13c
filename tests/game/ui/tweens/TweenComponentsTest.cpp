#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/tweens/ChangeObjectStateOnTweenComplete.h"
#include "game/ui/tweens/ChangePositionTween.h"
#include "game/ui/tweens/ChangeRotationTween.h"
#include "game/ui/tweens/ChangeScaleTween.h"
#include "game/ui/tweens/JumpToPositionTween.h"
#include "game/ui/tweens/PushScaleTween.h"
#include "game/ui/tweens/TweenExtension.h"
#include "game/ui/tweens/TweenGroupExecute.h"
#include "game/ui/tweens/TweenSequence.h"
#include "tests/game/ui/tweens/TweenTestSupport.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using game::ChangePositionTween;
using game::ChangeScaleTween;

using tween_test::TweenComponentsTest;

TEST_F(TweenComponentsTest, RunsForwardAndBackwardThroughExactValues) {
    auto* t = Scale("Panel", 1);
    Counter events(*t);
    t->Execute(true);
    EXPECT_FLOAT_EQ(X(t), 0);  // reset to the start value on execute
    StepTime(0.25f);
    EXPECT_FLOAT_EQ(X(t), 0.25f);
    StepTime(0.75f);
    EXPECT_FLOAT_EQ(X(t), 1);
    EXPECT_TRUE(t->IsCompleted());
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_EQ(events.completed, 1);

    // Backward: from the finish value to the start value, still recorded as a forward start.
    t->Execute(false);
    EXPECT_TRUE(t->IsStraight());
    StepTime(0.25f);
    EXPECT_FLOAT_EQ(X(t), 0.75f);
    StepTime(0.75f);
    EXPECT_FLOAT_EQ(X(t), 0);
    EXPECT_EQ(events.started, 2);
    EXPECT_EQ(events.completed, 2);
}

TEST_F(TweenComponentsTest, TweenThatCannotBeInterruptedIgnoresExecuteWhilePlaying) {
    auto* t = Scale("Panel", 1);
    t->SetCanBeInterrupted(false);
    Counter events(*t);
    t->Execute(true);
    StepTime(0.5f);
    t->Execute(false);  // ignored: no reset, no event, no new direction
    EXPECT_EQ(events.started, 1);
    EXPECT_FLOAT_EQ(X(t), 0.5f);
    StepTime(0.25f);
    EXPECT_FLOAT_EQ(X(t), 0.75f);

    // With the default rule a new execute rewinds the old run and starts over.
    auto* u = Scale("Other", 1);
    u->Execute(true);
    StepTime(0.5f);
    u->Execute(true);
    EXPECT_FLOAT_EQ(X(u), 0);
    StepTime(0.25f);
    EXPECT_FLOAT_EQ(X(u), 0.25f);
}

TEST_F(TweenComponentsTest, KillReportsCompletionButPushScaleReportsNothing) {
    auto* t = Scale("Panel", 1);
    Counter events(*t);
    t->Execute(true);
    StepTime(0.5f);
    t->Kill();
    EXPECT_TRUE(t->IsCompleted());
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_EQ(events.completed, 1);
    EXPECT_FLOAT_EQ(X(t), 0.5f);  // killed where it was, not jumped to the end
    StepTime(0.5f);
    EXPECT_FLOAT_EQ(X(t), 0.5f);

    auto* push = SceneObject::Create("Button")->AddComponent<game::PushScaleTween>();
    push->ScaleChange = {0.2f, 0.2f, 0};
    push->SetDuration(0.5f);
    Counter pushEvents(*push);
    push->Execute(true);
    StepTime(0.25f);
    push->Kill();
    EXPECT_FALSE(push->IsCompleted());
    EXPECT_EQ(pushEvents.completed, 0);
    // Its normal end is still reported.
    push->Execute(true);
    StepTime(0.5f);
    EXPECT_TRUE(push->IsCompleted());
    EXPECT_EQ(pushEvents.completed, 1);
}

TEST_F(TweenComponentsTest, DisablingTheObjectKillsTheTween) {
    auto* t = Scale("Panel", 1);
    auto* push = t->gameObject().AddComponent<game::PushScaleTween>();
    push->ScaleChange = {0.2f, 0.2f, 0};
    push->SetDuration(1);
    Counter events(*t), pushEvents(*push);
    t->Execute(true);
    push->Execute(true);
    StepTime(0.25f);
    t->gameObject().SetActive(false);
    EXPECT_EQ(events.completed, 1);
    EXPECT_EQ(pushEvents.completed, 0);
}

TEST_F(TweenComponentsTest, StopRewindsIncludingTheDelayAndRaisesNothing) {
    auto* t = Scale("Panel", 1, /*delay*/ 0.25f);
    t->SetResetValueOnExecute(false);
    t->gameObject().transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    Counter events(*t);
    t->Execute(true);  // from wherever the target is: 0.5
    StepTime(0.25f);
    EXPECT_FLOAT_EQ(X(t), 0.5f);  // still in its delay
    StepTime(0.5f);
    EXPECT_FLOAT_EQ(X(t), 0.75f);
    t->Stop();
    EXPECT_FLOAT_EQ(X(t), 0.5f);  // back where the engine tween began
    EXPECT_FALSE(t->IsPlaying());
    EXPECT_FALSE(t->IsCompleted());
    StepTime(1);
    EXPECT_FLOAT_EQ(X(t), 0.5f);  // paused, not playing on
    EXPECT_EQ(events.completed, 0);

    // The engine tween is alive and rewound to before its delay: played again it waits the delay first.
    engine::Tween handle = t->CurrentTween();
    ASSERT_TRUE(handle.IsActive());
    handle.Play();
    StepTime(0.25f);
    EXPECT_FLOAT_EQ(X(t), 0.5f);
    StepTime(0.25f);
    EXPECT_FLOAT_EQ(X(t), 0.625f);
}

TEST_F(TweenComponentsTest, SettingsPropertiesClampAsStored) {
    auto* t = Scale("Panel", 1);
    struct Case {
        int loopsIn, loopsStored;
    };
    for (Case c : {Case{-5, 0}, Case{-2, 0}, Case{-1, -1}, Case{0, 0}, Case{3, 3}}) {
        t->SetLoopCount(c.loopsIn);
        EXPECT_EQ(t->LoopCount(), c.loopsStored) << c.loopsIn;
    }
    t->SetDuration(-3);
    EXPECT_EQ(t->Duration(), 0);
    t->SetDelay(-1);
    EXPECT_EQ(t->Delay(), 0);
    EXPECT_EQ(t->BaseSettings.StartDelay, 0);
}

TEST_F(TweenComponentsTest, EndlessLoopNeverCompletes) {
    auto* t = Scale("Panel", 0.25f);
    t->SetLoopCount(-1);
    Counter events(*t);
    t->Execute(true);
    StepTime(3);
    EXPECT_TRUE(t->IsPlaying());
    EXPECT_EQ(events.completed, 0);
}

TEST_F(TweenComponentsTest, FinishCaptureReadsTheSpaceTheKindWrites) {
    auto* parent = SceneObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    struct Case {
        bool local;
        Vec3 captured;
    };
    for (Case c : {Case{true, {1, 2, 0}}, Case{false, {11, 2, 0}}}) {
        // Configured while inactive, so creation (and the capture) happens on activation.
        auto* object = SceneObject::Create(c.local ? "Local" : "World", parent);
        object->SetActive(false);
        object->transform().SetLocalPosition({1, 2, 0});
        auto* t = object->AddComponent<ChangePositionTween>();
        t->ChangeLocalPosition = c.local;
        t->SetCurrentPositionAsFinishValue = true;
        t->ApplyCurrentValueAsStart = false;
        object->SetActive(true);
        EXPECT_EQ(t->FinishPosition, c.captured) << (c.local ? "local" : "world");
    }
}

TEST_F(TweenComponentsTest, RotationIsCapturedAsZeroTo360) {
    auto* parent = SceneObject::Create("Parent");
    parent->transform().SetLocalRotation(-30);
    struct Case {
        bool local;
        float captured;
    };
    for (Case c : {Case{true, 270}, Case{false, 240}}) {
        auto* object = SceneObject::Create("Dial", parent);
        object->SetActive(false);
        object->transform().SetLocalRotation(-90);
        auto* t = object->AddComponent<game::ChangeRotationTween>();
        t->ChangeLocalRotation = c.local;
        t->SetCurrentRotationAsFinishValue = true;
        t->ApplyCurrentValueAsStart = true;
        object->SetActive(true);
        EXPECT_FLOAT_EQ(t->FinishValue.z, c.captured);
        EXPECT_FLOAT_EQ(t->StartValue.z, c.captured);  // the start takes the current value too
        EXPECT_EQ(t->FinishValue.x, 0);
    }
}

TEST_F(TweenComponentsTest, OverrideValueOnAwakePutsTheStartValueOnTheTarget) {
    auto* object = SceneObject::Create("Panel");
    object->SetActive(false);
    auto* t = object->AddComponent<ChangeScaleTween>();
    t->StartScale = {0.25f, 0.25f, 1};
    t->OverrideValueOnAwake = true;
    t->ApplyCurrentValueAsStart = true;  // ignored when overriding
    object->SetActive(true);
    EXPECT_EQ(object->transform().localScale(), Vec3(0.25f, 0.25f, 1));
    EXPECT_EQ(t->StartScale, Vec3(0.25f, 0.25f, 1));
}

TEST_F(TweenComponentsTest, DestroyedTargetEndsTheRunAndBlocksTheNext) {
    auto* target = SceneObject::Create("Target");
    auto* t = SceneObject::Create("Driver")->AddComponent<ChangeScaleTween>();
    t->TransformToChange = &target->transform();
    t->FinishScale = {2, 2, 2};
    t->SetDuration(1);
    Counter events(*t);
    t->Execute(true);
    StepTime(0.25f);
    SceneObject::Destroy(target);
    Step();
    EXPECT_EQ(events.completed, 1);  // the link killed the engine tween
    EXPECT_FALSE(t->CanBeExecuted());
    t->Execute(true);
    Step(4);
    EXPECT_EQ(events.started, 1);
}

TEST_F(TweenComponentsTest, ReplacedEngineTweenCannotReportTheNewerRun) {
    auto* t = Scale("Panel", 1);
    t->SetResetValueOnExecute(false);  // the first engine tween is not stopped by the second execute
    Counter events(*t);
    t->Execute(true);
    StepTime(0.5f);
    t->Execute(true);
    StepTime(0.75f);  // the first engine tween has ended by now
    EXPECT_EQ(events.completed, 0);
    EXPECT_TRUE(t->IsPlaying());
    StepTime(0.25f);
    EXPECT_EQ(events.completed, 1);
    EXPECT_FLOAT_EQ(X(t), 1);
}

TEST_F(TweenComponentsTest, KillIfActiveKillsWithoutCompletingAndIgnoresDeadTweens) {
    float value = 0;
    int completed = 0;
    engine::Tween tween = engine::Tween::Virtual(0, 1, 1, [&](float v) { value = v; });
    tween.SetEase(engine::Ease::Linear).OnComplete([&] { ++completed; });
    StepTime(0.25f);
    game::TweenExtension::KillIfActive(tween);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_EQ(completed, 0);
    game::TweenExtension::KillIfActive(tween);  // dead: nothing
    engine::Tween none;
    game::TweenExtension::KillIfActive(none);
    StepTime(1);
    EXPECT_FLOAT_EQ(value, 0.25f);
}

// ---- sequences

class TweenSequenceTest : public TweenComponentsTest {
  protected:
    game::TweenSequence* MakeSequence(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<game::TweenSequence>();
    }
};

TEST_F(TweenSequenceTest, BackwardRunPlaysTheLastElementFirstEachForward) {
    auto* seq = MakeSequence("Sequence");
    auto* a = Scale("A", 0.5f);
    auto* b = Scale("B", 0.5f);
    seq->SequenceList = {a, b};
    std::vector<std::string> order;
    auto sa = a->OnStarted.Subscribe([&] { order.push_back("A"); });
    auto sb = b->OnStarted.Subscribe([&] { order.push_back("B"); });
    Counter events(*seq);

    seq->Execute(false);
    EXPECT_FALSE(seq->IsStraight());
    EXPECT_EQ(seq->CurrentExecutable(), b);
    StepTime(0.25f);
    EXPECT_FLOAT_EQ(X(b), 0.5f);  // forward: 0 -> 1
    EXPECT_FLOAT_EQ(X(a), 1);     // untouched yet (default scale)
    StepTime(0.25f);
    EXPECT_EQ(seq->CurrentExecutable(), a);
    StepTime(0.5f);
    EXPECT_FLOAT_EQ(X(a), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A"}));
    EXPECT_TRUE(seq->IsCompleted());
    EXPECT_EQ(seq->CurrentExecutable(), nullptr);
    EXPECT_EQ(events.completed, 1);
}

TEST_F(TweenSequenceTest, EmptySequenceDoesNothing) {
    auto* seq = MakeSequence("Sequence");
    Counter events(*seq);
    seq->Execute(true);
    EXPECT_FALSE(seq->IsPlaying());
    EXPECT_EQ(events.started, 0);
}

TEST_F(TweenSequenceTest, SelfReferenceIsLoggedAndStaysPlaying) {
    engine::LogCapture log;
    auto* seq = MakeSequence("Loop");
    auto* a = Scale("A", 0.25f);
    seq->SequenceList = {a, seq};
    seq->Execute(true);
    StepTime(0.5f);
    EXPECT_EQ(
        log.Errors(),
        (std::vector<std::string>{"Infinite loop! Sequence on object (Loop) is trying to execute itself!"}));
    EXPECT_TRUE(seq->IsPlaying());
    EXPECT_FALSE(seq->IsCompleted());
}

TEST_F(TweenSequenceTest, LongerCycleIsLoggedAndStoppedInsteadOfRecursing) {
    engine::LogCapture log;
    auto* outer = MakeSequence("Outer");
    auto* inner = MakeSequence("Inner");
    auto* a = Scale("A", 0.25f);
    outer->SequenceList = {a, inner};
    inner->SequenceList = {outer};
    outer->Execute(true);
    StepTime(0.5f);  // A completes, then Outer reaches Inner, which would start Outer again
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(
        log.Errors()[0],
        "Infinite loop! Sequence on object (Outer) is executed again by its own element on object (Inner)!");
    EXPECT_TRUE(outer->IsPlaying());
    EXPECT_FALSE(inner->IsPlaying());
}

TEST_F(TweenSequenceTest, DestroyedElementIsPassedOver) {
    auto* seq = MakeSequence("Sequence");
    auto* a = Scale("A", 0.25f);
    auto* b = Scale("B", 0.25f);
    seq->SequenceList = {a, b};
    SceneObject::Destroy(&a->gameObject());
    Step();
    seq->Execute(true);
    EXPECT_EQ(seq->CurrentExecutable(), b);
    StepTime(0.25f);
    EXPECT_TRUE(seq->IsCompleted());
}

// ---- groups

TEST_F(TweenComponentsTest, GroupCompletesWithItsLongestMemberEarliestOnTies) {
    auto* root = SceneObject::Create("Group");
    root->SetActive(false);
    auto* group = root->AddComponent<game::TweenGroupExecute>();
    std::vector<ChangeScaleTween*> members;
    for (float d : {1.0f, 2.0f, 2.0f}) {
        auto* child = SceneObject::Create("Member", root);
        auto* t = child->AddComponent<ChangeScaleTween>();
        t->FinishScale = {1, 1, 1};
        t->SetDuration(d);
        t->SetEaseType(engine::Ease::Linear);
        members.push_back(t);
    }
    // The third finishes last in real time (a delay is not counted), yet the second decides.
    members[2]->SetDelay(1);
    root->SetActive(true);  // created now: gathers the children in hierarchy order
    ASSERT_EQ(group->_tweensToExecute.size(), 3u);
    EXPECT_EQ(group->MaxDurationTween(), members[1]);

    Counter events(*group);
    std::vector<int> startedMembers;
    auto s = group->OnStarted.Subscribe([&] {
        for (auto* m : members) startedMembers.push_back(m->IsPlaying());
    });
    group->Execute(false);
    EXPECT_EQ(startedMembers, (std::vector<int>{1, 1, 1}));  // raised after the members started
    EXPECT_FALSE(group->IsStraight());
    StepTime(1.9375f);
    EXPECT_EQ(events.completed, 0);
    StepTime(0.0625f);
    EXPECT_EQ(events.completed, 1);
    EXPECT_TRUE(group->IsCompleted());
    EXPECT_TRUE(members[2]->IsPlaying());
    StepTime(1);
    EXPECT_EQ(events.completed, 1);  // once per run

    group->Execute(true);
    StepTime(2);
    EXPECT_EQ(events.completed, 2);
}

TEST_F(TweenComponentsTest, GroupWithoutTweensNeverStarts) {
    auto* group = SceneObject::Create("Empty")->AddComponent<game::TweenGroupExecute>();
    Counter events(*group);
    group->Execute(true);
    EXPECT_FALSE(group->IsPlaying());
    EXPECT_EQ(events.started, 0);
}

// ---- object state on completion

TEST_F(TweenComponentsTest, ObjectStateFollowsDirectionOfSequencesButNotOfSingleTweens) {
    auto* single = Scale("Single", 0.25f);
    auto* seq = SceneObject::Create("Sequence")->AddComponent<game::TweenSequence>();
    auto* inSeq = Scale("InSequence", 0.25f);
    seq->SequenceList = {inSeq};

    struct Case {
        game::Executable* tween;
        bool inversed;
        bool straight;
        bool expectActive;
    };
    std::vector<Case> cases = {
        {single, false, false, true},  // a single tween reports a forward start either way
        {single, true, false, false}, {seq, false, false, false},
        {seq, false, true, true},     {seq, true, true, false},
    };
    for (const auto& c : cases) {
        auto* target = SceneObject::Create("Target");
        target->SetActive(!c.expectActive);
        auto* holder = SceneObject::Create("Holder");
        holder->SetActive(false);
        auto* watch = holder->AddComponent<game::ChangeObjectStateOnTweenComplete>();
        watch->_targetTween = c.tween;
        watch->_targetObject = target;
        watch->_isInversed = c.inversed;
        holder->SetActive(true);
        c.tween->Execute(c.straight);
        StepTime(0.25f);
        EXPECT_EQ(target->activeSelf(), c.expectActive)
            << c.tween->gameObject().name << " inversed=" << c.inversed << " straight=" << c.straight;
        SceneObject::Destroy(holder);
        Step();
    }
}

}  // namespace

namespace {
// A jump is a position tween with another path: it leaves the straight line on the way and lands on
// the finish exactly, and backwards it lands on the start.
TEST_F(TweenComponentsTest, JumpLandsOnItsFinishAndHopsOnTheWay) {
    auto* object = SceneObject::Create("Coin");
    auto* t = object->AddComponent<game::JumpToPositionTween>();
    t->StartPosition = {0, 0, 0};
    t->FinishPosition = {4, 0, 0};
    t->JumpForce = 2;
    t->JumpsCount = 1;
    t->SetDuration(1);
    t->SetEaseType(engine::Ease::Linear);
    t->Execute(true);
    StepTime(0.5f);
    EXPECT_GT(object->transform().position().y, 1.0f);
    StepTime(0.5f);
    EXPECT_EQ(object->transform().position(), (engine::Vec3{4, 0, 0}));
    t->Execute(false);
    StepTime(1);
    EXPECT_EQ(object->transform().position(), (engine::Vec3{0, 0, 0}));
}
}  // namespace
