#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorController;
using engine::Vec3;

// A window-like controller: "Closed" (first, default) and "Open", switched by the flag "IsOpen".
std::shared_ptr<AnimatorController> OpenCloseController() {
    auto open = std::make_shared<AnimationClip>();
    open->AddScale(0, {0, 0, 1}).AddScale(0.5f, {1, 1, 1}).AddAlpha(0, 0).AddAlpha(0.5f, 1);
    auto closed = std::make_shared<AnimationClip>();
    closed->AddScale(0, {1, 1, 1}).AddScale(0.25f, {0, 0, 1}).AddAlpha(0, 1).AddAlpha(0.25f, 0);
    auto c = std::make_shared<AnimatorController>();
    int closedState = c->AddState("Closed", closed);
    int openState = c->AddState("Open", open);
    c->AddBool("IsOpen", false);
    c->AddTransition(AnimatorController::ANY_STATE, openState, "IsOpen", true);
    c->AddTransition(AnimatorController::ANY_STATE, closedState, "IsOpen", false);
    return c;
}

TEST(AnimationClipTest, SamplesLinearlyAndHoldsOrWrapsOutsideTheKeys) {
    AnimationClip clip;
    clip.AddPosition(1, {10, 0, 0}).AddPosition(0, {0, 0, 0}).AddPosition(2, {10, 20, 0});
    EXPECT_FLOAT_EQ(clip.Length(), 2);
    EXPECT_EQ(*clip.Evaluate(-1).position, Vec3(0, 0, 0));
    EXPECT_EQ(*clip.Evaluate(0.5f).position, Vec3(5, 0, 0));  // keys were sorted on insertion
    EXPECT_EQ(*clip.Evaluate(1.5f).position, Vec3(10, 10, 0));
    EXPECT_EQ(*clip.Evaluate(3).position, Vec3(10, 20, 0));
    EXPECT_FALSE(clip.Evaluate(0.5f).scale.has_value());
    EXPECT_FALSE(clip.Evaluate(0.5f).alpha.has_value());

    clip.loop = true;
    EXPECT_EQ(*clip.Evaluate(2.5f).position, Vec3(5, 0, 0));
}

class AnimatorTest : public testing_support::EngineFixture {
  protected:
    AnimatorTest() {
        platform.fixedDelta = 1.0f / 16;  // exact in binary, so frame sums hit key times exactly
        object = engine::SceneObject::Create("Panel");
        group = object->AddComponent<engine::CanvasGroup>();
        animator = object->AddComponent<Animator>(OpenCloseController());
    }
    engine::SceneObject* object = nullptr;
    engine::CanvasGroup* group = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, BooleanParameterSwitchesClipsAndRestartsThem) {
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    animator->SetBool("IsOpen", true);
    Step(4);  // 0.25 s into the opening clip
    EXPECT_EQ(animator->CurrentStateName(), "Open");
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    Step(8);  // past the end: holds the last key
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(group->alpha, 1);
    EXPECT_GT(animator->NormalizedTime(), 1);

    animator->SetBool("IsOpen", false);
    Step(2);  // 0.125 s into the closing clip, which starts from its own first key
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

TEST_F(AnimatorTest, UnscaledModeIgnoresTheTimeScale) {
    engine::Time::SetTimeScale(0);
    animator->SetBool("IsOpen", true);
    Step(4);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 0);  // scaled time stands still
    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    Step(4);
    EXPECT_FLOAT_EQ(object->transform().localScale().x, 0.5f);
    engine::Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, UnknownParameterIsLoggedAndIgnored) {
    engine::LogCapture log;
    animator->SetBool("IsOpened", true);
    Step(4);
    EXPECT_EQ(animator->CurrentStateName(), "Closed");
    EXPECT_FALSE(animator->HasParameter("IsOpened"));
    EXPECT_EQ(log.CountErrors("IsOpened"), 1);
}

TEST_F(AnimatorTest, AlphaFallsBackToTheSpriteWithoutACanvasGroup) {
    auto* other = engine::SceneObject::Create("Sprite");
    auto* sprite = other->AddComponent<engine::SpriteRenderer>();
    auto* a = other->AddComponent<Animator>(OpenCloseController());
    a->SetBool("IsOpen", true);  // else the transitions send it straight back to "Closed"
    EXPECT_TRUE(a->Play("Open"));
    EXPECT_FLOAT_EQ(sprite->color.a, 0);
    a->Step(0.25f);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.5f);
    EXPECT_FALSE(a->Play("Missing"));
}

}  // namespace
