#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

using Rendering = ui_test::RenderFixture;

Image* Colored(const std::string& name, RectTransform* parent, Color c, Vec2 size, Vec2 pos = {}) {
    Image* i = UiFactory::CreateImage(name, parent, c);
    i->rectTransform()->Place({0.5f, 0.5f}, size, pos);
    return i;
}

TEST_F(Rendering, CanvasesDrawBySortingOrderWithGroupAlphaAndMaskClips) {
    auto* high = UiFactory::CreateCanvas("High", 3);
    auto* low = UiFactory::CreateCanvas("Low", -2);
    Colored("Red", high->rectTransform(), Color::Rgb(255, 0, 0), {100, 100});
    Image* blue = Colored("Blue", low->rectTransform(), Color::Rgb(0, 0, 255), {100, 100});
    auto* group = blue->gameObject().AddComponent<CanvasGroup>();
    group->alpha = 0.5f;
    RectTransform* clip = UiFactory::CreateRect("Clip", low->rectTransform());
    clip->Place({0, 0}, {300, 300}, {150, 150});
    clip->gameObject().AddComponent<RectMask2D>();
    Colored("Green", clip, Color::Rgb(0, 255, 0), {600, 600});
    Frame();

    ASSERT_EQ(recorder.draws.size(), 3u);
    EXPECT_EQ(recorder.draws[0].color, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(recorder.draws[1].color, Color::Rgb(0, 255, 0));
    EXPECT_EQ(recorder.draws[1].clipDepth, 1);
    EXPECT_EQ(recorder.draws[2].color, Color::Rgb(255, 0, 0));
    EXPECT_EQ(recorder.draws[2].clipDepth, 0);
    ASSERT_EQ(recorder.clips.size(), 1u);
    // 300 canvas units at scale 2/3.
    EXPECT_NEAR(recorder.clips[0].w, 200, 1e-3f);
    // Screen units: the 1080-wide layout is scaled to 720.
    EXPECT_NEAR(recorder.draws[2].size.x, 100 * 2.0f / 3, 1.0f);

    // An invisible group draws nothing.
    group->alpha = 0;
    Frame();
    EXPECT_EQ(recorder.draws.size(), 2u);
}

TEST_F(Rendering, FilledImagesDrawTheFilledShare) {
    auto* canvas = UiFactory::CreateCanvas("Canvas", 0, {720, 1280});
    Image* bar = Colored("Bar", canvas->rectTransform(), Color::White(), {400, 40});
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.25f);
    Frame();
    ASSERT_EQ(recorder.draws.size(), 1u);
    EXPECT_FLOAT_EQ(recorder.draws[0].size.x, 100);
    EXPECT_FLOAT_EQ(recorder.draws[0].center.x, 360 - 200 + 50);
    bar->fillOrigin = 1;  // from the right
    Frame();
    EXPECT_FLOAT_EQ(recorder.draws[0].center.x, 360 + 200 - 50);

    // Radial: the drawn strips cover about the filled share of the square, on the right side first
    // (clockwise from the top).
    Image* ring = Colored("Ring", canvas->rectTransform(), Color::White(), {200, 200});
    ring->type = Image::Type::Filled;
    ring->fillMethod = Image::FillMethod::Radial360;
    ring->fillOrigin = 2;
    for (float f : {0.1f, 0.25f, 0.5f, 0.8f}) {
        ring->SetFillAmount(f);
        Frame();
        float area = 0, minX = 1e9f;
        for (std::size_t i = 1; i < recorder.draws.size(); ++i) {
            area += recorder.draws[i].size.x * recorder.draws[i].size.y;
            minX = std::min(minX, recorder.draws[i].center.x - recorder.draws[i].size.x * 0.5f);
        }
        EXPECT_NEAR(area / (200 * 200), f, 0.02f) << f;
        if (f <= 0.5f) {
            EXPECT_GE(minX, 360 - 200.0f / 48) << f;
        }
    }
}

}  // namespace
