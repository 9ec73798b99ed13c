#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/camera/InputHandler.h"
#include "game/level/items/InteractiveObject.h"
#include "game/level/wrongtap/WrongObject.h"
#include "game/level/wrongtap/WrongTapEffect.h"
#include "game/level/wrongtap/WrongTapLogic.h"
#include "game/support/Random.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

// The map background under the press path: engine press -> InteractiveObject -> WrongObject, with the
// input handler over the screen and the burst on the overlay.
class WrongTapTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override { Build(true); }

    void Build(bool withInput) {
        game::Random::SeedGame(99);
        auto* cam = SceneObject::Create("Main Camera");
        cam->AddComponent<Camera>()->orthographicSize = 10;
        canvas = UiFactory::CreateCanvas("Overlay");
        if (withInput) input = game::InputHandler::CreateOverlay(canvas->rectTransform());
        effect = game::WrongTapEffect::Create(canvas->rectTransform());
        effect->Construct(logic, engine::Optional<game::InputHandler>(input));
        tapCount = logic.PlayTap.Subscribe([this] { ++taps; });

        background = SceneObject::Create("Map");
        background->AddComponent<SpriteRenderer>();
        background->AddComponent<BoxCollider2D>()->size = {40, 30};
        background->AddComponent<game::InteractiveObject>()->Construct(
            engine::Optional<game::InputHandler>(input));
        // Created inactive so that its injection runs before its creation step, as the container does it.
        background->SetActive(false);
        wrong = background->AddComponent<game::WrongObject>();
        wrong->Construct(logic, engine::Optional<game::InputHandler>(input));
        background->SetActive(true);
    }

    Vec2 EffectPosition() const { return effect->transform().position().xy(); }

    Canvas* canvas = nullptr;
    game::InputHandler* input = nullptr;
    game::WrongTapEffect* effect = nullptr;
    game::WrongTapLogic logic;
    SceneObject* background = nullptr;
    game::WrongObject* wrong = nullptr;
    int taps = 0;
    engine::Subscription tapCount;
};

TEST_F(WrongTapTest, QuickTapPlaysOneBurstAtTheTapPoint) {
    EXPECT_NEAR(background->transform().position().z, 0.1f, 1e-6);  // pushed behind the objects
    Tap({200, 300});
    EXPECT_EQ(taps, 0);  // decided only after the wait
    StepSeconds(0.15f);
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(effect->PlayedCount(), 1);
    EXPECT_LT(Vec2::Distance(EffectPosition(), {200, 300}), 1e-3f);
    ASSERT_NE(effect->system(), nullptr);
    EXPECT_GT(effect->system()->particleCount(), 0);
    StepSeconds(1);
    EXPECT_EQ(effect->system()->particleCount(), 0);
    EXPECT_EQ(taps, 1);
}

TEST_F(WrongTapTest, PressesThatStayDownAreNotTaps) {
    struct Case {
        const char* name;
        bool move;
    };
    for (Case c : {Case{"hold", false}, Case{"drag", true}}) {
        platform.PointerDown(1, {200, 300});
        Step();
        for (int i = 1; i <= 12; ++i) {
            if (c.move) platform.PointerMove(1, {200.0f + 15 * i, 300});
            Step();
        }
        EXPECT_EQ(taps, 0) << c.name;
        platform.PointerUp(1);
        StepSeconds(0.3f);
        EXPECT_EQ(taps, 0) << c.name;
    }
}

TEST_F(WrongTapTest, PressUnderTheInterfaceIsNoTap) {
    auto* panel = UiFactory::CreateImage("Panel", canvas->rectTransform());
    panel->rectTransform()->Place({0.5f, 0.5f}, {300, 300});
    Tap({360, 640});
    StepSeconds(0.3f);
    EXPECT_EQ(taps, 0);
    Tap({50, 50});  // beside the panel
    StepSeconds(0.3f);
    EXPECT_EQ(taps, 1);
}

TEST_F(WrongTapTest, TwoQuickTapsRestartTheBurstAtTheSecondPoint) {
    Tap({100, 100});
    StepSeconds(0.15f);
    Step(5);
    int firstCount = effect->system()->particleCount();
    Tap({500, 900});
    StepSeconds(0.15f);
    EXPECT_EQ(taps, 2);
    EXPECT_LT(Vec2::Distance(EffectPosition(), {500, 900}), 1e-3f);
    // The old burst was cleared, not added to: a fresh burst, all particles young.
    EXPECT_LE(effect->system()->particleCount(), effect->system()->settings().burstCount);
    EXPECT_GT(effect->system()->particleCount(), 0);
    EXPECT_GT(firstCount, 0);
    for (const Particle& p : effect->system()->emitter().particles()) EXPECT_LT(p.age, 0.1f);
}

TEST_F(WrongTapTest, DestroyedBackgroundDropsItsPendingDecision) {
    platform.PointerDown(1, {200, 300});
    Step();
    EXPECT_EQ(wrong->PendingPresses(), 1);
    platform.PointerUp(1);
    SceneObject::Destroy(background);
    StepSeconds(0.3f);
    EXPECT_EQ(taps, 0);
}

class WrongTapWithoutInputTest : public WrongTapTest {
  protected:
    void SetUp() override { Build(false); }
};

TEST_F(WrongTapWithoutInputTest, EveryPressCountsAsATap) {
    platform.PointerDown(1, {200, 300});
    StepSeconds(0.3f);
    EXPECT_EQ(taps, 1);
}

}  // namespace
