#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/platform/IHaptics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/camera/InputHandler.h"
#include "game/level/items/CollectableObjectsList.h"
#include "game/level/wrongtap/WrongObject.h"
#include "game/level/wrongtap/WrongTapLogic.h"
#include "tests/game/level/LevelTestSupport.h"

using namespace level_test;
using game::CollectableObject;

namespace {

class PickTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        engine::DiContainer::CreateSceneContext(engine->ActiveScene());  // objects get the save store
        MakeCamera();
        kind = MakeKind("Cup");
    }
    game::CollectableContentPtr kind;
};

class FixedTarget : public game::ICollectTargetProvider {
  public:
    TargetFunction GetTargetPosition(const engine::SpritePtr& icon) override {
        asked = icon;
        return [this](engine::Vec3) { return target; };
    }
    engine::Vec3 target{4, 0, 0};
    engine::SpritePtr asked;
};

TEST_F(PickTest, TapPicksThroughThePressPathAndSavesTheId) {
    auto* obj = MakeObject("cup_1", kind, {1, 1, 0});
    int picked = 0;
    auto pickWatch = obj->OnPicked.Subscribe([&](CollectableObject*) { ++picked; });
    TapObject(obj);
    EXPECT_EQ(picked, 1);
    EXPECT_TRUE(obj->IsPicked());
    EXPECT_EQ(SavedIds(), std::vector<std::string>{"cup_1"});
    EXPECT_EQ(obj->Interactive()->Renderer()->sortingOrder, CollectableObject::PICKED_SORTING_ORDER);
    // Written to the file: a fresh load sees it.
    EXPECT_EQ(OnDisc().CollectableDatas, std::vector<std::string>{"cup_1"});
}

TEST_F(PickTest, HapticPulseOnlyWhenEnabled) {
    struct Case {
        bool enabled;
        std::size_t pulses;
    };
    for (Case c : {Case{true, 1}, Case{false, 0}}) {
        engine->haptics().played.clear();
        saver->Save().Settings.IsHapticsEnabled = c.enabled;
        auto* obj = MakeObject(c.enabled ? "on" : "off", kind);
        obj->OnTouched();
        obj->OnTouched();
        ASSERT_EQ(engine->haptics().played.size(), c.pulses) << c.enabled;
        if (c.pulses) {
            EXPECT_EQ(engine->haptics().played[0], engine::HapticType::MediumImpact);
        }
    }
}

TEST_F(PickTest, PressCoveredByTheInterfaceDoesNotPick) {
    engine::SceneObject* inputObject = engine::SceneObject::Create("Input");
    auto* input = inputObject->AddComponent<game::InputHandler>();
    auto* canvas = engine::UiFactory::CreateCanvas("Canvas");
    auto* cover =
        engine::UiFactory::CreateImage("Cover", engine::UiFactory::CreateRect("Top", &canvas->gameObject()));
    auto* rect = cover->gameObject().GetComponent<engine::RectTransform>();
    rect->Place({0.5f, 0.5f}, {4000, 4000});  // the whole screen
    auto* covered = MakeObject("covered", kind);
    covered->Interactive()->Construct(engine::Optional<game::InputHandler>(input));
    TapObject(covered);
    EXPECT_FALSE(covered->IsPicked());

    // The same object's own test, straight from a press report.
    platform.PointerDown(7, {360, 640});
    Step();
    covered->Interactive()->OnPress({1, {360, 640}, {}});
    EXPECT_FALSE(covered->IsPicked());
    platform.PointerUp(7, {360, 640});
    Step();

    rect->gameObject().SetActive(false);
    TapObject(covered);
    EXPECT_TRUE(covered->IsPicked());
}

// Scale up over 0.5 s, then shrink over 0.5 s while flying; the flight takes the scale tween's time, and
// whichever ends first hides the object.
TEST_F(PickTest, PickAnimationAndFlightTimes) {
    struct Case {
        const char* name;
        std::optional<float> tweenDuration;  // the object's scale tween, if any
        float hiddenAfter;                   // seconds after the scale-up
        float fractionAtHide;                // of the way to the target when hidden
    };
    const Case cases[] = {
        {"default", std::nullopt, 0.5f, 1.0f},
        {"short tween", 0.3f, 0.3f, 1.0f},
        {"long tween", 0.8f, 0.5f, 0.5f / 0.8f},
    };
    for (const Case& c : cases) {
        FixedTarget target;
        auto* obj = MakeObject(c.name, kind, {0, 0, 0});
        obj->transform().SetLocalScale({2, 2, 2});
        if (c.tweenDuration) {
            // A scale tween among the children, as content has it: found at creation.
            engine::SceneObject* child = engine::SceneObject::Create("Scale", &obj->gameObject());
            child->AddComponent<game::ChangeScaleTween>()->SetDuration(*c.tweenDuration);
            obj->_scaleTween.Reset();
            obj->_scaleTween.Reset(child->GetComponent<game::ChangeScaleTween>());
        }
        EXPECT_FLOAT_EQ(obj->FlightTime(), c.tweenDuration.value_or(0.5f));
        obj->Construct(*saver, engine::Optional<game::ICollectTargetProvider>(&target), {});
        obj->OnTouched();
        EXPECT_EQ(target.asked, kind->Icon);
        float start = engine::Time::time();
        float lastActive = start, hiddenAt = -1;
        engine::Vec3 lastPosition{};
        float maxScale = 0;
        while (engine::Time::time() - start < 2.0f) {
            Step();
            if (obj->gameObject().activeSelf()) {
                lastActive = engine::Time::time();
                lastPosition = obj->transform().position();
                maxScale = std::max(maxScale, obj->transform().localScale().x);
            } else if (hiddenAt < 0) {
                hiddenAt = engine::Time::time();
            }
        }
        const float frame = platform.fixedDelta;
        EXPECT_NEAR(maxScale, 4.0f, 0.01f) << c.name;
        ASSERT_GT(hiddenAt, 0) << c.name;
        EXPECT_NEAR(hiddenAt - start, 0.5f + c.hiddenAfter, 2.5f * frame) << c.name;
        EXPECT_NEAR(lastPosition.x, 4.0f * c.fractionAtHide,
                    4.0f * 2.5f * frame / c.tweenDuration.value_or(0.5f))
            << c.name;
        (void)lastActive;
    }
}

// A picked object grows over its neighbours and then flies over the map, drawn above everything: it
// must leave their taps to them, and a tap on the bare map under its path is a wrong tap.
TEST_F(PickTest, PickedObjectLeavesLaterTapsToWhatLiesUnderIt) {
    game::WrongTapLogic wrongTaps;
    int wrong = 0;
    auto tapSub = wrongTaps.PlayTap.Subscribe([&] { ++wrong; });
    engine::SceneObject* map = engine::SceneObject::Create("Map");
    map->AddComponent<engine::BoxCollider2D>()->size = {40, 30};
    map->AddComponent<game::InteractiveObject>();
    map->SetActive(false);  // injected before its creation step, as the container does it
    map->AddComponent<game::WrongObject>()->Construct(wrongTaps, {});
    map->SetActive(true);

    FixedTarget target;
    target.target = {0, -4, 0};
    auto* a = MakeObject("a", kind, {0, 0, 0});
    auto* b = MakeObject("b", kind, {0.7f, 0, 0});
    a->Construct(*saver, engine::Optional<game::ICollectTargetProvider>(&target), {});

    TapObject(a);
    ASSERT_TRUE(a->IsPicked());
    StepSeconds(0.25f);
    // Half grown, A's picture now covers B's centre and is drawn above B.
    ASSERT_TRUE(a->Interactive()->Renderer()->WorldBounds().Contains(b->transform().position().xy()));
    TapObject(b);
    EXPECT_TRUE(b->IsPicked());
    EXPECT_EQ(wrong, 0);

    // Mid-flight, straight down from where it was: nothing but the map lies under it.
    StepSeconds(0.4f);
    engine::Vec3 flying = a->transform().position();
    ASSERT_TRUE(a->gameObject().activeSelf());
    ASSERT_LT(flying.y, -0.5f);
    TapObject(a);
    StepSeconds(game::WrongObject::AWAIT_SEC + 0.05f);
    EXPECT_EQ(wrong, 1);
}

TEST_F(PickTest, WithoutAFlightTargetTheObjectShrinksInPlace) {
    auto* obj = MakeObject("still", kind, {1, 2, 0});
    obj->OnTouched();
    StepSeconds(0.5f);
    EXPECT_NEAR(obj->transform().localScale().x, 2.0f, 0.05f);
    StepSeconds(0.55f);
    EXPECT_FALSE(obj->gameObject().activeSelf());
    EXPECT_NEAR(obj->transform().localScale().x, 0.5f, 0.01f);
    EXPECT_EQ(obj->transform().position().x, 1.0f);
    EXPECT_EQ(obj->transform().position().y, 2.0f);
}

TEST_F(PickTest, ObjectDestroyedMidFlightEndsQuietly) {
    FixedTarget target;
    auto* obj = MakeObject("gone", kind);
    obj->Construct(*saver, engine::Optional<game::ICollectTargetProvider>(&target), {});
    obj->OnTouched();
    StepSeconds(0.6f);  // flying
    engine::SceneObject::Destroy(&obj->gameObject());
    StepSeconds(1.0f);
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
