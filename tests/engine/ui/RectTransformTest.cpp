#include <cmath>

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Screen.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 0.05f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.05f) << what;
    EXPECT_NEAR(actual.w, expected.w, 0.05f) << what;
    EXPECT_NEAR(actual.h, expected.h, 0.05f) << what;
}

struct ScreenCase {
    Vec2 screen;
    float match;
};

class RectTransformScreens : public ui_test::UiFixture, public ::testing::WithParamInterface<ScreenCase> {};

// A layout made for 1080x1920 placed on phones of other sizes and shapes: corner-anchored, stretched and
// centred elements must land where anchors, pivot and scale say.
TEST_P(RectTransformScreens, AnchorsAndPivotsFollowTheScreen) {
    const ScreenCase sc = GetParam();
    platform.SetScreenSize(sc.screen);
    Canvas* canvas = UiFactory::CreateCanvas("Canvas", 0, {1080, 1920}, sc.match);
    RectTransform* root = canvas->rectTransform();
    const float s = std::pow(
        2.0f, std::log2(sc.screen.x / 1080) * (1 - sc.match) + std::log2(sc.screen.y / 1920) * sc.match);
    const float W = sc.screen.x, H = sc.screen.y;

    // Top-right corner, pivot at its own top-right, 20 left and 30 down from the corner.
    RectTransform* corner = UiFactory::CreateRect("Corner", root);
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSizeDelta({200, 100});
    corner->SetAnchoredPosition({-20, -30});
    // Full width strip along the bottom with 40 inset on each side, 150 high.
    RectTransform* strip = UiFactory::CreateRect("Strip", root);
    strip->SetAnchors({0, 0}, {1, 0});
    strip->SetPivot({0.5f, 0});
    strip->SetSizeDelta({-80, 150});
    strip->SetAnchoredPosition({0, 0});
    // Stretched panel with insets, and a child centred in it with its pivot at its lower-left corner.
    RectTransform* panel = UiFactory::CreateRect("Panel", root);
    panel->Stretch(10, 20, 30, 40);
    RectTransform* child = UiFactory::CreateRect("Child", panel);
    child->Place({0.5f, 0.5f}, {100, 50}, {5, -5}, {0, 0});
    Step();

    ExpectRect(corner->worldRect(), {W - (20 + 200) * s, H - (30 + 100) * s, 200 * s, 100 * s}, "corner");
    ExpectRect(strip->worldRect(), {40 * s, 0, W - 80 * s, 150 * s}, "strip");
    Rect p{10 * s, 20 * s, W - 40 * s, H - 60 * s};
    ExpectRect(panel->worldRect(), p, "panel");
    ExpectRect(child->worldRect(), {p.Center().x + 5 * s, p.Center().y - 5 * s, 100 * s, 50 * s}, "child");
    // Local rectangles are in canvas units, relative to the pivot.
    ExpectRect(corner->rect(), {-200, -100, 200, 100}, "corner local");
    EXPECT_NEAR(root->rect().w * s, W, 0.1f);
    EXPECT_NEAR(root->rect().h * s, H, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Phones, RectTransformScreens,
                         ::testing::Values(ScreenCase{{1080, 1920}, 0}, ScreenCase{{720, 1280}, 0},
                                           ScreenCase{{1440, 3120}, 0}, ScreenCase{{1440, 3120}, 1},
                                           ScreenCase{{1440, 3120}, 0.5f}, ScreenCase{{1920, 1080}, 0.5f},
                                           ScreenCase{{800, 1280}, 1}));

TEST(CanvasScalerTest, MatchBlendsWidthAndHeightLogarithmically) {
    CanvasScaler scaler;
    scaler.referenceResolution = {1080, 1920};
    struct Case {
        Vec2 screen;
        float match, expected;
    } cases[] = {
        {{1080, 1920}, 0, 1},        {{720, 1280}, 0, 2.0f / 3}, {{720, 1280}, 1, 2.0f / 3},
        {{1440, 3120}, 0, 4.0f / 3}, {{1440, 3120}, 1, 1.625f},  {{2160, 1920}, 0.5f, std::sqrt(2.0f)},
    };
    for (auto& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.expected, 1e-4f)
            << c.screen.x << "x" << c.screen.y;
    }
    scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 1.5f;
    scaler.scaleWithDensity = true;
    EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({720, 1280}, 2), 3.0f);
}

using RectTransformBehaviour = ui_test::UiFixture;

// Tweens and followers move the Transform directly; the move must survive a re-layout (screen change).
TEST_F(RectTransformBehaviour, TransformMovesBecomeAnchoredPositionAndSurviveRelayout) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* box = UiFactory::CreateRect("Box", canvas->rectTransform());
    box->Place({0, 0}, {100, 100}, {50, 50});
    Step();
    EXPECT_EQ(box->transform().position().xy(), Vec2(50, 50));

    box->transform().SetPosition({300, 400, 0});
    EXPECT_EQ(box->anchoredPosition(), Vec2(300, 400));
    platform.SetScreenSize({1000, 2000});
    Step();
    EXPECT_EQ(box->anchoredPosition(), Vec2(300, 400));
    EXPECT_EQ(box->transform().position().xy(), Vec2(300, 400));

    // Anchored at the top: the same anchored position follows the top edge.
    box->SetAnchors({0, 1}, {0, 1});
    box->SetAnchoredPosition({10, -10});
    Step();
    EXPECT_EQ(box->transform().position().xy(), Vec2(10, 1990));
    platform.SetScreenSize({1000, 1500});
    Step();
    EXPECT_EQ(box->transform().position().xy(), Vec2(10, 1490));
}

TEST_F(RectTransformBehaviour, OffsetsAndEdgeInsets) {
    Canvas* canvas = MakeCanvas("Canvas");  // 720x1280, one pixel per unit
    RectTransform* box = UiFactory::CreateRect("Box", canvas->rectTransform());
    box->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 20, 100);
    box->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 50);
    ExpectRect(box->worldRect(), {720 - 120, 1280 - 60, 100, 50}, "edge insets");

    box->Stretch();
    box->SetOffsetMin({5, 6});
    box->SetOffsetMax({-7, -8});
    ExpectRect(box->worldRect(), {5, 6, 720 - 12, 1280 - 14}, "offsets");
    EXPECT_EQ(box->offsetMin(), Vec2(5, 6));
    EXPECT_EQ(box->offsetMax(), Vec2(-7, -8));

    // Rotated and scaled parent: corners turn with it, and screen points map back into the rectangle.
    RectTransform* turned = UiFactory::CreateRect("Turned", canvas->rectTransform());
    turned->Place({0.5f, 0.5f}, {200, 100});
    turned->transform().SetLocalRotation(90);
    Rect wr = turned->worldRect();
    EXPECT_NEAR(wr.w, 100, 0.01f);
    EXPECT_NEAR(wr.h, 200, 0.01f);
    EXPECT_TRUE(turned->ContainsScreenPoint({360, 640 + 90}));
    EXPECT_FALSE(turned->ContainsScreenPoint({360 + 90, 640}));
}

TEST_F(RectTransformBehaviour, SafeAreaAnchorsKeepAPanelOutOfTheNotch) {
    platform.SetScreenSize({1440, 3120});
    platform.SetSafeArea({0, 90, 1440, 3120 - 90 - 150});
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    RectTransform* safe = UiFactory::CreateRect("Safe", canvas->rectTransform());
    Vec2 mn, mx;
    Screen::SafeAreaAnchors(mn, mx);
    safe->SetAnchors(mn, mx);
    safe->SetSizeDelta({0, 0});
    ExpectRect(safe->worldRect(), Screen::safeArea(), "safe area");
}

}  // namespace
