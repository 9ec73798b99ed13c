// Run rules the game's screens rely on: time-scale independence, starting on enable, and
// sequences that refuse to be restarted while they play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/tweens/ChangeScaleTween.h"
#include "game/ui/tweens/TweenGroupExecute.h"
#include "game/ui/tweens/TweenSequence.h"
#include "tests/game/ui/tweens/TweenTestSupport.h"

namespace {

using engine::SceneObject;
using tween_test::TweenComponentsTest;

// Windows opened while game time is paused (time scale 0) must still animate.
TEST_F(TweenComponentsTest, IgnoreTimeScaleRunsInRealTimeDelayIncluded) {
    struct Case {
        float timeScale;
        bool ignore;
        float afterHalf, afterAll;  // the value 0.75 s and 1.25 s after executing (delay 0.25 s)
    };
    for (Case c : {Case{0, true, 0.5f, 1}, Case{0, false, 0, 0}, Case{0.5f, true, 0.5f, 1},
                   Case{0.5f, false, 0.125f, 0.375f}}) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale << " ignore " << c.ignore);
        engine::Time::SetTimeScale(c.timeScale);
        auto* t = Scale("Window", 1, /*delay*/ 0.25f);
        t->SetIgnoreTimeScale(c.ignore);
        Counter events(*t);
        t->Execute(true);
        StepTime(0.75f);
        EXPECT_FLOAT_EQ(X(t), c.afterHalf);
        StepTime(0.5f);
        EXPECT_FLOAT_EQ(X(t), c.afterAll);
        EXPECT_EQ(events.completed, c.afterAll == 1 ? 1 : 0);
        SceneObject::Destroy(&t->gameObject());
        Step();
    }
}

TEST_F(TweenComponentsTest, ExecuteOnEnableRunsInTheConfiguredDirectionEachTimeItIsEnabled) {
    auto* object = SceneObject::Create("Badge");
    object->SetActive(false);
    auto* t = object->AddComponent<game::ChangeScaleTween>();
    t->StartScale = {0, 0, 0};
    t->FinishScale = {1, 1, 1};
    t->SetDuration(1);
    t->SetEaseType(engine::Ease::Linear);
    t->SetExecuteOnEnable(true);
    t->SetStraightOnEnable(false);
    Counter events(*t);

    object->SetActive(true);  // created and enabled: runs backward, finish -> start
    EXPECT_EQ(events.started, 1);
    EXPECT_FLOAT_EQ(X(t), 1);
    StepTime(0.25f);
    EXPECT_FLOAT_EQ(X(t), 0.75f);

    object->SetActive(false);  // disabling kills the run, which reports completion
    EXPECT_EQ(events.completed, 1);
    EXPECT_FALSE(t->IsPlaying());
    object->SetActive(true);
    EXPECT_EQ(events.started, 2);
    StepTime(1);
    EXPECT_FLOAT_EQ(X(t), 0);
    EXPECT_EQ(events.completed, 2);

    // Without the flag enabling starts nothing.
    t->SetExecuteOnEnable(false);
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(events.started, 2);
    EXPECT_FALSE(t->IsPlaying());
}

class TweenSequenceSettingsTest : public TweenComponentsTest {};

// The usual layout of a template: the sequence on the root, its elements on the children, all created
// (and enabled) in one activation, the sequence first: its elements must not need their own creation
// step to have run already.
TEST_F(TweenSequenceSettingsTest, ExecuteOnEnablePlaysElementsMadeInTheSameActivation) {
    for (bool straight : {true, false}) {
        SCOPED_TRACE(straight ? "forward" : "backward");
        auto* root = SceneObject::Create("Popup");
        root->SetActive(false);
        auto* seq = root->AddComponent<game::TweenSequence>();
        seq->ExecuteOnEnable = true;
        seq->StraightOnEnable = straight;
        auto* a = Scale("A", 0.25f, 0, root);
        // The second element is a group whose tween is found among its children when it is created.
        auto* group = SceneObject::Create("Group", root)->AddComponent<game::TweenGroupExecute>();
        auto* b = Scale("B", 0.25f, 0, &group->gameObject());
        seq->SequenceList = {a, group};
        std::vector<std::string> order;
        auto sa = a->OnStarted.Subscribe([&] { order.push_back("A"); });
        auto sb = b->OnStarted.Subscribe([&] { order.push_back("B"); });
        Counter events(*seq);

        root->SetActive(true);
        EXPECT_TRUE(seq->IsPlaying());
        StepTime(0.5f);
        EXPECT_EQ(order, straight ? (std::vector<std::string>{"A", "B"}) : (std::vector<std::string>{"B", "A"}));
        EXPECT_FLOAT_EQ(X(a), 1);
        EXPECT_FLOAT_EQ(X(b), 1);
        EXPECT_EQ(events.completed, 1);
        SceneObject::Destroy(root);
        Step();
    }
}

TEST_F(TweenSequenceSettingsTest, ExecuteWhilePlayingRestartsOnlyWhenInterruptible) {
    for (bool interruptible : {true, false}) {
        SCOPED_TRACE(interruptible ? "interruptible" : "not interruptible");
        auto* seq = SceneObject::Create("Sequence")->AddComponent<game::TweenSequence>();
        seq->CanBeInterrupted = interruptible;
        auto* a = Scale("A", 0.5f);
        auto* b = Scale("B", 0.5f);
        seq->SequenceList = {a, b};
        Counter events(*seq);
        seq->Execute(true);
        StepTime(0.75f);
        ASSERT_EQ(seq->CurrentExecutable(), b);

        seq->Execute(true);
        if (interruptible) {
            // Starts over; the element it left plays on by itself and no longer moves the sequence.
            EXPECT_EQ(events.started, 2);
            EXPECT_EQ(seq->CurrentExecutable(), a);
            EXPECT_FLOAT_EQ(X(a), 0);
            StepTime(0.25f);
            EXPECT_FLOAT_EQ(X(b), 1);
            EXPECT_EQ(seq->CurrentExecutable(), a);
            StepTime(0.75f);
        } else {
            EXPECT_EQ(events.started, 1);
            EXPECT_EQ(seq->CurrentExecutable(), b);
            EXPECT_FLOAT_EQ(X(b), 0.5f);
            StepTime(0.25f);
        }
        EXPECT_EQ(events.completed, 1);
        EXPECT_FALSE(seq->IsPlaying());
        // Once it has ended it runs again either way.
        seq->Execute(true);
        EXPECT_EQ(events.started, interruptible ? 3 : 2);
        EXPECT_EQ(seq->CurrentExecutable(), a);
        SceneObject::Destroy(&seq->gameObject());
        Step();
    }
}

}  // namespace
