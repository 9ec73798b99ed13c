#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/demo/UiShowcase.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

struct Phone {
    Vec2 size;
    Rect safe;
    const char* file;
};
const Phone PHONES[] = {
    {{720, 1280}, {0, 0, 720, 1280}, "ui-showcase-720x1280.png"},
    {{1440, 3120}, {0, 144, 1440, 3120 - 144 - 132}, "ui-showcase-1440x3120.png"},
};

bool Inside(const Rect& inner, const Rect& outer) {
    const float e = 0.5f;
    return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.xMax() <= outer.xMax() + e &&
           inner.yMax() <= outer.yMax() + e;
}

// The clip rectangle that applies to an object (its nearest masks), or the whole screen.
Rect ClipFor(const SceneObject& o, Rect screen) {
    Rect clip = screen;
    for (const SceneObject* p = o.parent(); p; p = p->parent())
        if (auto* m = p->GetComponent<RectMask2D>()) clip = clip.Intersect(m->ClipRect());
    return clip;
}

void CheckScreen(Engine& e, const Phone& phone) {
    std::vector<Graphic*> graphics;
    for (SceneObject* root : e.ActiveScene().RootObjects())
        for (Graphic* g : root->GetComponentsInChildren<Graphic>()) graphics.push_back(g);
    ASSERT_GT(graphics.size(), 60u);
    int texts = 0;
    for (Graphic* g : graphics) {
        if (g->gameObject().name == "Safe Background") continue;
        Rect visible = g->rectTransform()->worldRect().Intersect(
            ClipFor(g->gameObject(), {0, 0, phone.size.x, phone.size.y}));
        if (visible.w <= 0 || visible.h <= 0) continue;  // scrolled out of its view
        EXPECT_TRUE(Inside(visible, phone.safe)) << g->gameObject().name << " leaves the safe area";
        if (auto* t = dynamic_cast<Text*>(g)) {
            ++texts;
            // Wrapped texts keep every line inside their rectangle, and fit their height.
            if (t->horizontalOverflow() == Text::Overflow::Wrap) {
                Rect r = t->rectTransform()->rect();
                EXPECT_LE(t->MeasureWrapped(r.w).x, r.w + 0.5f) << t->text();
                EXPECT_LE(t->MeasureWrapped(r.w).y, r.h + 0.5f) << t->text();
            }
        }
    }
    EXPECT_GT(texts, 20);
}

void RunShowcase(const Phone& phone, IRenderer* renderer,
                 const std::function<void(Engine&, HeadlessPlatform&)>& check) {
    HeadlessPlatform platform(phone.size, renderer);
    platform.SetSafeArea(phone.safe);
    Engine e(platform);
    e.RegisterScene("ui-showcase", BuildUiShowcase);
    e.LoadSceneNow("ui-showcase");
    e.Frame();
    // Hold the "Pressed" button down so its pressed look shows.
    SceneObject* pressed = e.ActiveScene().Find("Pressed Button");
    ASSERT_NE(pressed, nullptr);
    platform.PointerDown(1, pressed->GetComponent<RectTransform>()->worldRect().Center());
    e.Frame();
    e.Frame();
    check(e, platform);
}

TEST(UiShowcase, EveryControlFitsInsideTheSafeAreaOnSmallAndTallPhones) {
    for (const Phone& phone : PHONES) {
        LogCapture log;
        RunShowcase(phone, nullptr, [&](Engine& e, HeadlessPlatform&) {
            EXPECT_TRUE(e.ActiveScene().Find("Pressed Button")->GetComponent<Button>()->isPressed());
            CheckScreen(e, phone);
        });
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    }
}

// Writes the pictures for the documentation when asked: HOG_UI_SCREENSHOT_DIR=docs ./tests_engine_ui
TEST(UiShowcase, Screenshots) {
    const char* dir = std::getenv("HOG_UI_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "set HOG_UI_SCREENSHOT_DIR to write the showcase pictures";
    for (const Phone& phone : PHONES) {
        auto renderer = CreateOffscreenRenderer(phone.size);
        ASSERT_NE(renderer, nullptr);
        LogCapture log;
        std::filesystem::path file = std::filesystem::path(dir) / phone.file;
        RunShowcase(phone, renderer.get(), [&](Engine& e, HeadlessPlatform&) {
            CheckScreen(e, phone);
            e.RequestScreenshot(file.string());
            e.DrawNow();
            EXPECT_TRUE(e.LastScreenshotOk());
            EXPECT_GT(renderer->DrawCallsLastFrame(), 100);
        });
        EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
        EXPECT_GT(std::filesystem::file_size(file), 10000u);
    }
}

}  // namespace
