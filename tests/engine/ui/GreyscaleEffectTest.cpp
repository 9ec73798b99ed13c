#include "engine/assets/Assets.h"
#include "engine/ui/GreyscaleEffect.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

using Rendering = ui_test::RenderFixture;

bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The effect draws the picture's grey copy (not a tinted colour): fully at strength 1, over the
// picture in between, not at all with mode None or strength 0. A flat colour has no picture to
// copy, so its colour is greyed.
TEST_F(Rendering, GreyscaleEffectDrawsTheGreyCopyOfThePicture) {
    auto* canvas = UiFactory::CreateCanvas("Canvas", 0, {720, 1280});
    auto* image = UiFactory::CreateImage("Coin", canvas->rectTransform(), Color::White(),
                                         Assets::LoadSprite("art/ui/coin.png"));
    image->rectTransform()->Place({0.5f, 0.5f}, {100, 100});
    auto* effect = image->gameObject().AddComponent<GreyscaleEffect>();
    struct Case {
        const char* what;
        GreyscaleEffect::Mode mode;
        float strength;
        std::vector<std::pair<bool, float>> draws;  // (grey copy, alpha) in draw order
    };
    const Case cases[] = {
        {"full", GreyscaleEffect::Mode::Greyscale, 1, {{true, 1}}},
        {"a quarter", GreyscaleEffect::Mode::Greyscale, 0.25f, {{false, 1}, {true, 0.25f}}},
        {"strength 0", GreyscaleEffect::Mode::Greyscale, 0, {{false, 1}}},
        {"mode none", GreyscaleEffect::Mode::None, 1, {{false, 1}}},
    };
    for (const auto& c : cases) {
        effect->mode = c.mode;
        effect->strength = c.strength;
        Frame();
        ASSERT_EQ(recorder.draws.size(), c.draws.size()) << c.what;
        for (std::size_t i = 0; i < c.draws.size(); ++i) {
            EXPECT_EQ(EndsWith(recorder.draws[i].texture, "#grey"), c.draws[i].first) << c.what;
            EXPECT_FLOAT_EQ(recorder.draws[i].color.a, c.draws[i].second) << c.what;
            EXPECT_EQ(recorder.draws[i].color.r, 1.0f) << c.what;  // never a tint
        }
    }
    effect->mode = GreyscaleEffect::Mode::Greyscale;
    effect->strength = 1;
    effect->SetEnabled(false);
    Frame();
    ASSERT_EQ(recorder.draws.size(), 1u);
    EXPECT_FALSE(EndsWith(recorder.draws[0].texture, "#grey"));

    auto* flat = UiFactory::CreateImage("Flat", canvas->rectTransform(), Color::Rgb(200, 40, 40));
    flat->rectTransform()->Place({0.5f, 0.5f}, {100, 100}, {0, 300});
    flat->gameObject().AddComponent<GreyscaleEffect>();
    Frame();
    ASSERT_EQ(recorder.draws.size(), 2u);
    const auto& solid = recorder.draws[1];
    EXPECT_TRUE(solid.solid);
    EXPECT_FLOAT_EQ(solid.color.r, solid.color.g);
    EXPECT_FLOAT_EQ(solid.color.g, solid.color.b);
}

}  // namespace
