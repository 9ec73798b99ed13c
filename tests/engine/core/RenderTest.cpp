// The world's sprites as the renderer receives them: placement in screen pixels, culling, masks.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/engine/core/Probe.h"

namespace core_tests {
namespace {
using engine::MaskInteraction;
using engine::Rect;
using engine::SceneObject;
using engine::SpriteRenderer;
using engine::Vec2;

// 800x600 screen, half-height 3: 100 pixels a unit; the camera looks at (1, 1).
class Drawing : public ::testing::Test {
  protected:
    Drawing() : platform({800, 600}, &recorder), e(platform) {
        auto* c = SceneObject::Create("camera");
        c->transform().SetPosition({1, 1, -10});
        c->AddComponent<engine::Camera>()->orthographicSize = 3;
    }
    SpriteRenderer* Sprite(const std::string& name, Vec2 at, float scale = 1, float rotation = 0) {
        auto* o = SceneObject::Create(name);
        o->transform().SetPosition({at.x, at.y, 0});
        o->transform().SetLocalScale({scale, scale, 1});
        o->transform().SetLocalRotation(rotation);
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = UnitSprite(name);
        return sr;
    }
    void Draw() {
        e.RequestDraw();
        e.Frame();
    }
    RecordingRenderer recorder;
    engine::HeadlessPlatform platform;
    engine::Engine e;
};

TEST_F(Drawing, QuadsLandInScreenPixelsWithTheirParentsTransform) {
    auto* parent = SceneObject::Create("parent");
    parent->transform().SetPosition({2, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetLocalRotation(90);
    auto* child = Sprite("child", {0, 0});
    child->transform().SetParent(&parent->transform(), false);
    child->transform().SetLocalPosition({1, 0, 0});  // turned 90°: one unit up, twice as far
    Sprite("plain", {1, 1});
    Sprite("offscreen", {30, 1});
    Draw();
    ASSERT_EQ(recorder.draws.size(), 2u) << "the sprite beside the screen is culled";
    const auto& d = recorder.draws[0].texture == "child" ? recorder.draws[0] : recorder.draws[1];
    EXPECT_NEAR(d.center.x, 400 + (2 - 1) * 100, 1e-3f);
    EXPECT_NEAR(d.center.y, 300 + (2 - 1) * 100, 1e-3f);
    EXPECT_NEAR(d.size.x, 200, 1e-3f);
    EXPECT_NEAR(d.angle, 90, 1e-3f);
    const auto& p = recorder.draws[0].texture == "plain" ? recorder.draws[0] : recorder.draws[1];
    EXPECT_EQ(p.center, (Vec2{400, 300}));
    EXPECT_EQ(p.size, (Vec2{100, 100}));
}

TEST_F(Drawing, NothingDrawnThatCannotBeSeen) {
    Sprite("shown", {1, 1});
    Sprite("clear", {1, 1})->color.a = 0;
    Sprite("disabled", {1, 1})->SetEnabled(false);
    Sprite("inactive", {1, 1})->gameObject().SetActive(false);
    Sprite("empty", {1, 1})->sprite = nullptr;
    Draw();
    EXPECT_EQ(recorder.drawn, (std::vector<std::string>{"shown"}));
    EXPECT_EQ(recorder.DrawCallsLastFrame(), 1);
}

// A mask one unit wide at the screen's centre, i.e. pixels 350..450 x 250..350.
struct MaskCase {
    const char* name;
    MaskInteraction interaction;
    Vec2 spriteAt;
    float scale;
    std::vector<Rect> clips;  // one draw per clip; an empty rect for an unclipped draw
};
class Masks : public Drawing, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(Masks, ClipAsTheInteractionAsks) {
    auto* mask = SceneObject::Create("mask");
    mask->transform().SetPosition({1, 1, 0});
    mask->AddComponent<engine::SpriteMask>();
    auto* sr = Sprite("s", GetParam().spriteAt, GetParam().scale);
    sr->maskInteraction = GetParam().interaction;
    Draw();
    ASSERT_EQ(recorder.draws.size(), GetParam().clips.size());
    for (std::size_t i = 0; i < recorder.draws.size(); ++i) {
        const Rect& want = GetParam().clips[i];
        const auto& got = recorder.draws[i].clip;
        if (want.w == 0) {
            EXPECT_FALSE(got.has_value());
            continue;
        }
        ASSERT_TRUE(got.has_value()) << i;
        EXPECT_NEAR(got->x, want.x, 1e-3f) << i;
        EXPECT_NEAR(got->y, want.y, 1e-3f) << i;
        EXPECT_NEAR(got->w, want.w, 1e-3f) << i;
        EXPECT_NEAR(got->h, want.h, 1e-3f) << i;
    }
    EXPECT_TRUE(recorder.clips.empty()) << "every clip pushed is popped";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Masks,
    ::testing::Values(
        MaskCase{"None", MaskInteraction::None, {1, 1}, 3, {Rect{}}},
        MaskCase{"Inside", MaskInteraction::VisibleInsideMask, {1, 1}, 3, {Rect{350, 250, 100, 100}}},
        // A 300 px sprite over the mask: below, above, left and right of it.
        MaskCase{"OutsideAround",
                 MaskInteraction::VisibleOutsideMask,
                 {1, 1},
                 3,
                 {Rect{250, 150, 300, 100}, Rect{250, 350, 300, 100}, Rect{250, 250, 100, 100},
                  Rect{450, 250, 100, 100}}},
        // Wholly to the right of the mask: only the right band has it.
        MaskCase{
            "OutsideBeside", MaskInteraction::VisibleOutsideMask, {2.5f, 1}, 1, {Rect{500, 250, 100, 100}}}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace core_tests
