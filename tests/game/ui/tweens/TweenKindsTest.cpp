// The motion kinds that play the same way in either direction: punches, the shake and the move onto
// another transform.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/tweens/ChangePositionToTransformTween.h"
#include "game/ui/tweens/ChangeRotationTween.h"
#include "game/ui/tweens/PushPositionTween.h"
#include "game/ui/tweens/PushRotationTween.h"
#include "game/ui/tweens/PushScaleTween.h"
#include "game/ui/tweens/ShakePositionTween.h"
#include "tests/game/ui/tweens/TweenTestSupport.h"

namespace {

using engine::SceneObject;
using engine::Vec3;
using tween_test::TweenComponentsTest;

// A punch leaves its rest value on the way and comes back to it exactly, whichever direction it was
// asked to run; stopped, it is back at rest at once. Killed, only the scale punch stays silent.
TEST_F(TweenComponentsTest, PunchesComeBackToRestAndReportAsConfigured) {
    struct Case {
        std::string name;
        std::function<game::TweenBase*(SceneObject&)> make;
        std::function<Vec3(const engine::Transform&)> read;
        Vec3 rest;
        bool killReports;
    };
    const Case cases[] = {
        {"position",
         [](SceneObject& o) {
             auto* t = o.AddComponent<game::PushPositionTween>();
             t->PushDelta = {0.5f, 0.25f, 0};
             return t;
         },
         [](const engine::Transform& t) { return t.localPosition(); }, {1, 2, 0}, true},
        {"rotation",
         [](SceneObject& o) {
             auto* t = o.AddComponent<game::PushRotationTween>();
             t->PushDelta = {0, 0, 30};
             return t;
         },
         [](const engine::Transform& t) { return Vec3{0, 0, t.localRotation()}; }, {0, 0, 10}, true},
        {"scale",
         [](SceneObject& o) {
             auto* t = o.AddComponent<game::PushScaleTween>();
             t->ScaleChange = {0.25f, 0.25f, 0};
             return t;
         },
         [](const engine::Transform& t) { return t.localScale(); }, {1, 1, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* object = SceneObject::Create("Button");
        object->transform().SetLocalPosition({1, 2, 0});
        object->transform().SetLocalRotation(10);
        game::TweenBase* t = c.make(*object);
        t->SetDuration(1);
        Counter events(*t);

        t->Execute(false);
        EXPECT_TRUE(t->IsStraight());
        StepTime(0.125f);
        EXPECT_NE(c.read(object->transform()), c.rest);
        StepTime(0.875f);
        EXPECT_EQ(c.read(object->transform()), c.rest);
        EXPECT_EQ(events.completed, 1);

        t->Execute(true);
        StepTime(0.125f);
        t->Stop();
        EXPECT_EQ(c.read(object->transform()), c.rest);
        EXPECT_EQ(events.completed, 1);

        t->Execute(true);
        StepTime(0.125f);
        t->Kill();
        EXPECT_EQ(events.completed, c.killReports ? 2 : 1);
        EXPECT_EQ(t->IsCompleted(), c.killReports);
        SceneObject::Destroy(object);
        Step();
    }
}

TEST_F(TweenComponentsTest, ShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
    auto* object = SceneObject::Create("Lock");
    object->transform().SetLocalPosition({3, 4, 0});
    auto* t = object->AddComponent<game::ShakePositionTween>();
    t->Strength = {0.5f, 0.25f, 1};
    t->Vibrato = 10;
    t->SetDuration(1);
    Counter events(*t);
    t->Execute(false);

    bool moved = false;
    for (int frame = 0; frame < 15; ++frame) {
        Step();
        Vec3 offset = object->transform().localPosition() - Vec3{3, 4, 0};
        moved = moved || offset != Vec3{};
        EXPECT_LE(std::abs(offset.x), 0.5f);
        EXPECT_LE(std::abs(offset.y), 0.25f);
        EXPECT_EQ(offset.z, 0);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(events.completed, 0);
    Step();
    EXPECT_EQ(object->transform().localPosition(), (Vec3{3, 4, 0}));
    EXPECT_EQ(events.completed, 1);

    t->Execute(true);
    StepTime(0.25f);
    t->Stop();
    EXPECT_EQ(object->transform().localPosition(), (Vec3{3, 4, 0}));
}

TEST_F(TweenComponentsTest, MoveToTransformLandsOnTheWorldPositionTakenAtExecute) {
    auto* parent = SceneObject::Create("Panel");
    parent->transform().SetPosition({10, 0, 0});
    auto* mover = SceneObject::Create("Coin", parent);
    auto* target = SceneObject::Create("Counter");
    target->transform().SetPosition({13, 4, 0});
    auto* t = mover->AddComponent<game::ChangePositionToTransformTween>();
    t->TargetPosition = &target->transform();
    t->SetDuration(1);
    t->SetEaseType(engine::Ease::Linear);
    Counter events(*t);

    t->Execute(false);  // the direction is ignored
    StepTime(0.5f);
    EXPECT_EQ(mover->transform().position(), (Vec3{11.5f, 2, 0}));
    // Executed again mid-way: the old move is rewound first, so the new one is measured from the start
    // and lands on the target instead of overshooting by what was left of the old one.
    t->Execute(true);
    EXPECT_EQ(mover->transform().position(), (Vec3{10, 0, 0}));
    target->transform().SetPosition({7, 0, 0});  // moved after executing: no longer followed
    StepTime(1);
    EXPECT_EQ(mover->transform().position(), (Vec3{13, 4, 0}));
    EXPECT_EQ(events.started, 2);
    EXPECT_EQ(events.completed, 1);

    // Without a target transform it never runs, and says nothing.
    engine::LogCapture log;
    auto* lone = SceneObject::Create("Lone")->AddComponent<game::ChangePositionToTransformTween>();
    Counter loneEvents(*lone);
    lone->Execute(true);
    EXPECT_FALSE(lone->CanBeExecuted());
    EXPECT_EQ(loneEvents.started, 0);
    EXPECT_TRUE(log.Errors().empty());
}

// From 350 to 10 degrees is a turn of 20 through 0, not 340 back the long way.
TEST_F(TweenComponentsTest, RotationTurnsTheShortestWay) {
    auto* object = SceneObject::Create("Dial");
    auto* t = object->AddComponent<game::ChangeRotationTween>();
    t->ChangeLocalRotation = true;
    t->StartValue = {0, 0, 350};
    t->FinishValue = {0, 0, 10};
    t->SetDuration(1);
    t->SetEaseType(engine::Ease::Linear);
    t->Execute(true);
    StepTime(0.5f);
    EXPECT_NEAR(engine::Mathf::Repeat360(object->transform().localRotation() + 180), 180, 1e-3f);
    StepTime(0.5f);
    EXPECT_NEAR(engine::Mathf::Repeat360(object->transform().localRotation()), 10, 1e-3f);
}

}  // namespace
