// Ray casts and press reports: the topmost collider is the one whose sprite is drawn last, and a
// scripted headless touch reaches exactly that collider through the same path a real finger takes.
#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/EngineFixture.h"

namespace core_tests {
namespace {
using engine::BoxCollider2D;
using engine::Physics2D;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Vec2;
using Strings = std::vector<std::string>;
using core_tests::RecordingRenderer;

class Counter : public engine::Component, public engine::IPressHandler {
  public:
    void OnPress(const engine::PressEventData& data) override { presses.push_back(data); }
    std::vector<engine::PressEventData> presses;
};

// ---- ray-cast order

struct Box {
    std::string name;
    std::optional<int> sortingOrder;  // none: a collider without a sprite
    bool colliderFirst =
        false;  // the collider is made before the sprite (and before earlier boxes' colliders)
    bool spriteOnChild = false;
};
struct OrderCase {
    const char* name;
    std::vector<Box> boxes;  // made in this order, all over the origin
    Strings topmostFirst;
};
class RaycastOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(RaycastOrder, MatchesTheDrawOrderReversed) {
    RecordingRenderer recorder;
    engine::HeadlessPlatform platform({720, 1280}, &recorder);
    engine::Engine e(platform);
    SceneObject::Create("camera")->AddComponent<engine::Camera>();
    std::vector<SceneObject*> objects;
    for (const Box& b : GetParam().boxes) objects.push_back(SceneObject::Create(b.name));
    // Colliders marked "first" are made before every sprite, in reverse, to scramble creation order.
    for (std::size_t i = GetParam().boxes.size(); i-- > 0;)
        if (GetParam().boxes[i].colliderFirst) objects[i]->AddComponent<BoxCollider2D>();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Box& b = GetParam().boxes[i];
        if (b.sortingOrder) {
            SceneObject* holder =
                b.spriteOnChild ? SceneObject::Create(b.name + "Sprite", objects[i]) : objects[i];
            auto* sr = holder->AddComponent<SpriteRenderer>();
            sr->sprite = UnitSprite(b.name);
            sr->sortingOrder = *b.sortingOrder;
        }
        if (!b.colliderFirst) objects[i]->AddComponent<BoxCollider2D>();
    }
    Strings hits;
    for (auto& h : Physics2D::RaycastAll({0.1f, -0.2f})) hits.push_back(h.collider->gameObject().name);
    EXPECT_EQ(hits, GetParam().topmostFirst);
    EXPECT_EQ(Physics2D::Raycast({0.1f, -0.2f}).collider->gameObject().name, GetParam().topmostFirst.front());

    e.RequestDraw();
    e.Frame();
    Strings drawnTopFirst(recorder.drawn.rbegin(), recorder.drawn.rend());
    Strings withSprites;
    for (auto& name : hits)
        for (const Box& b : GetParam().boxes)
            if (b.name == name && b.sortingOrder) withSprites.push_back(name);
    EXPECT_EQ(drawnTopFirst, withSprites) << "what is drawn on top is what a touch hits first";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RaycastOrder,
    ::testing::Values(
        OrderCase{"HigherSortingOrderOnTop", {{"a", 0}, {"b", 5}, {"c", 3}, {"d", -2}}, {"b", "c", "a", "d"}},
        OrderCase{"EqualOrdersLaterMadeOnTop", {{"a", 1}, {"b", 1}, {"c", 1}}, {"c", "b", "a"}},
        // Colliders made in the opposite order to their sprites still follow the sprites.
        OrderCase{
            "CollidersMadeInReverse", {{"a", 0, true}, {"b", 0, true}, {"c", 0, true}}, {"c", "b", "a"}},
        OrderCase{
            "WithoutSpriteBelowEverySprite", {{"bare", std::nullopt}, {"low", INT_MIN + 1}}, {"low", "bare"}},
        OrderCase{"SpriteOnAChildCounts", {{"parent", 7, false, true}, {"plain", 3}}, {"parent", "plain"}}),
    [](const auto& p) { return std::string(p.param.name); });

class Presses : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        // 720x1280 with half-height 5: 128 pixels a unit; the camera looks at (2, 1).
        auto* c = SceneObject::Create("camera");
        c->transform().SetPosition({2, 1, -10});
        cam = c->AddComponent<engine::Camera>();
        cam->orthographicSize = 5;
    }
    Counter* MakeBox(const std::string& name, Vec2 at, Vec2 size, int order, float rotation = 0) {
        auto* o = SceneObject::Create(name);
        o->transform().SetPosition({at.x, at.y, 0});
        o->transform().SetLocalRotation(rotation);
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = UnitSprite(name);
        sr->sortingOrder = order;
        o->transform().SetLocalScale({size.x, size.y, 1});
        o->AddComponent<BoxCollider2D>()->FitToSprite();
        return o->AddComponent<Counter>();
    }
    Vec2 ScreenOf(Vec2 world) { return cam->WorldToScreenPoint({world.x, world.y, 0}).xy(); }
    engine::Camera* cam = nullptr;
};

struct TapCase {
    const char* name;
    Vec2 world;
    const char* expected;  // "" for none
};
class TapReaches : public Presses, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapReaches, TheTopmostColliderUnderTheFinger) {
    std::map<std::string, Counter*> boxes{
        {"left", MakeBox("left", {-1, 1}, {1, 1}, 0)},
        {"diamond", MakeBox("diamond", {5, 1}, {2, 2}, 0, 45)},  // a square turned on its corner
        {"under", MakeBox("under", {2, 4}, {2, 2}, 1)},
        {"over", MakeBox("over", {2.5f, 4}, {1, 1}, 10)},
    };
    Step();
    Tap(ScreenOf(GetParam().world), 7);
    for (auto& [name, counter] : boxes) {
        SCOPED_TRACE(name);
        bool expected = name == GetParam().expected;
        ASSERT_EQ(counter->presses.size(), expected ? 1u : 0u);
        if (!expected) continue;
        const auto& p = counter->presses[0];
        EXPECT_NEAR(p.worldPosition.x, GetParam().world.x, 1e-3f);
        EXPECT_NEAR(p.worldPosition.y, GetParam().world.y, 1e-3f);
        EXPECT_NEAR(p.screenPosition.x, ScreenOf(GetParam().world).x, 1e-3f);
        EXPECT_EQ(p.fingerId, 0) << "the first finger down gets the small id 0";
    }
}

INSTANTIATE_TEST_SUITE_P(Points, TapReaches,
                         ::testing::Values(TapCase{"LeftBox", {-1.2f, 0.7f}, "left"},
                                           TapCase{"BareMap", {0.5f, 1}, ""},
                                           TapCase{"DiamondCentre", {5, 1}, "diamond"},
                                           TapCase{"DiamondTip", {5, 2.3f}, "diamond"},
                                           // Inside the turned square's bounding box, outside the square.
                                           TapCase{"BesideTheDiamond", {5.9f, 1.9f}, ""},
                                           TapCase{"OverlapGoesToHigherOrder", {2.6f, 4.1f}, "over"},
                                           TapCase{"UnderAloneWhereNotCovered", {1.2f, 3.2f}, "under"},
                                           TapCase{"OffScreenPointStillInWorld", {-1.4f, 1.4f}, "left"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Presses, TapWithinOneFrameIsStillAPress) {
    Counter* box = MakeBox("box", {2, 1}, {1, 1}, 0);
    Step();
    platform.PointerDown(3, ScreenOf({2, 1}));
    platform.PointerUp(3, ScreenOf({2, 1}));  // both arrive in the same poll
    Step();
    ASSERT_EQ(box->presses.size(), 1u);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    Step();
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    Step();
    EXPECT_EQ(engine::Input::touchCount(), 0);
    EXPECT_EQ(box->presses.size(), 1u);
}

TEST_F(Presses, OnlyNewTouchesPressAndEachFingerPressesItsOwnBox) {
    Counter* a = MakeBox("a", {0, 1}, {1, 1}, 0);
    Counter* b = MakeBox("b", {4, 1}, {1, 1}, 0);
    Step();
    platform.PointerDown(1, ScreenOf({-3, 1}));  // lands on bare map...
    platform.PointerDown(2, ScreenOf({4, 1}));
    Step();
    platform.PointerMove(1, ScreenOf({0, 1}));  // ...and slides onto a: no press
    Step();
    platform.PointerUp(1);
    platform.PointerUp(2);
    Step(2);
    EXPECT_EQ(a->presses.size(), 0u);
    ASSERT_EQ(b->presses.size(), 1u);
    EXPECT_EQ(b->presses[0].fingerId, 1);
}

// The interface takes presses first; a touch it claims never reaches the world.
class ClaimsEveryTouch : public engine::EngineSystem {
  public:
    void OnInput() override {
        for (auto& t : const_cast<std::vector<engine::Touch>&>(engine::Engine::Current().touches().touches()))
            if (t.phase == engine::TouchPhase::Began) t.startedOverUi = true;
    }
};

TEST_F(Presses, TouchTakenByTheInterfaceIsNotReported) {
    Counter* box = MakeBox("box", {2, 1}, {1, 1}, 0);
    ClaimsEveryTouch ui;
    engine->AddSystem(&ui);
    Tap(ScreenOf({2, 1}));
    engine->RemoveSystem(&ui);
    EXPECT_EQ(box->presses.size(), 0u);
    Tap(ScreenOf({2, 1}));
    EXPECT_EQ(box->presses.size(), 1u);
}

struct Filter {
    const char* name;
};
class RaycastSkips : public Presses, public ::testing::WithParamInterface<Filter> {};

TEST_P(RaycastSkips, WhatCannotBeTouched) {
    const std::string what = GetParam().name;
    Counter* below = MakeBox("below", {2, 1}, {3, 3}, 0);
    Counter* top = MakeBox("top", {2, 1}, {1, 1}, 5);
    Step();
    auto* o = &top->gameObject();
    if (what == "DisabledCollider") o->GetComponent<BoxCollider2D>()->SetEnabled(false);
    if (what == "InactiveObject") o->SetActive(false);
    if (what == "InactiveParent") {
        auto* parent = SceneObject::Create("parent");
        o->transform().SetParent(&parent->transform());
        parent->SetActive(false);
    }
    if (what == "ObjectBeingDestroyed") SceneObject::Destroy(o);
    if (what == "OtherLayer") o->layer = 3;
    if (what == "DisabledHandler") top->SetEnabled(false);
    std::uint32_t mask = ~(1u << 3);
    auto hit = Physics2D::Raycast({2, 1}, mask);
    ASSERT_TRUE(hit);
    if (what == "DisabledHandler") {
        EXPECT_EQ(&hit.collider->gameObject(), o) << "the collider still takes the hit";
    } else {
        EXPECT_EQ(&hit.collider->gameObject(), &below->gameObject());
    }
    if (what == "ObjectBeingDestroyed" || what == "OtherLayer") return;
    Tap(ScreenOf({2, 1}));
    EXPECT_EQ(top->presses.size(), 0u);
    EXPECT_EQ(below->presses.size(), what == "DisabledHandler" ? 0u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, RaycastSkips,
                         ::testing::Values(Filter{"DisabledCollider"}, Filter{"InactiveObject"},
                                           Filter{"InactiveParent"}, Filter{"ObjectBeingDestroyed"},
                                           Filter{"OtherLayer"}, Filter{"DisabledHandler"}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace core_tests
