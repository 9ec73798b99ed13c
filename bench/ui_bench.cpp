// A screen of 200 interface controls (rows of icon, label and button, in a vertical layout inside a
// scroll view) laid out and drawn per frame at 1080x1920. Measures:
//  - a full frame through the offscreen software renderer (layout, drawing and rasterising);
//  - the interface's own cost (frame loop, change checks, layout, draw calls) with drawing counted but
//    not rasterised, on a frame where nothing changed and on one where a label changes (a re-layout);
//  - the same unchanged frame with the layout forced every frame, as a toolkit without dirty tracking would.
// Prints FIGURE and RATIO lines.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace {
using Clock = std::chrono::steady_clock;
constexpr int ROWS = 40;  // each row: background, icon, label, button image, button label = 5 controls

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Real text measurement and rendering (SDL_ttf through the offscreen renderer), draws only counted.
class CountingRenderer : public IRenderer {
  public:
    explicit CountingRenderer(IRenderer& real) : real_(real) {}
    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& p) override {
        return real_.LoadTexture(p);
    }
    std::shared_ptr<Texture> CreateTexture(int w, int h, const std::vector<std::uint32_t>& px) override {
        return real_.CreateTexture(w, h, px);
    }
    std::shared_ptr<Texture> RenderText(const std::filesystem::path& f, int px,
                                        const std::string& s) override {
        return real_.RenderText(f, px, s);
    }
    Vec2 MeasureText(const std::filesystem::path& f, int px, const std::string& s) override {
        return real_.MeasureText(f, px, s);
    }
    void BeginFrame(Color) override { calls_ = 0; }
    void DrawTexture(const Texture&, const Rect&, Vec2, Vec2, float, Color, bool, bool) override { ++calls_; }
    void FillRect(const Rect&, Color) override { ++calls_; }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
    void EndFrame() override { last_ = calls_; }
    bool SaveScreenshot(const std::filesystem::path&) override { return false; }
    int DrawCallsLastFrame() const override { return last_; }

  private:
    IRenderer& real_;
    int calls_ = 0, last_ = 0;
};

struct Screen {
    std::vector<Text*> labels;
    Canvas* canvas = nullptr;
};

Screen Build() {
    Screen s;
    s.canvas = UiFactory::CreateCanvas("Canvas");
    ScrollRect* scroll = UiFactory::CreateScrollView("List", s.canvas->rectTransform(), false, true);
    scroll->gameObject().GetComponent<RectTransform>()->Stretch(20, 20, 20, 20);
    RectTransform* content = scroll->content.Get();
    auto* column = content->gameObject().AddComponent<VerticalLayoutGroup>();
    column->spacing = 6;
    column->padding = {10, 10, 10, 10};
    column->childControlWidth = true;
    column->childForceExpandWidth = true;
    content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < ROWS; ++i) {
        Image* row = UiFactory::CreateImage("Row", content, Color::Rgb(60, 64, 80));
        row->rectTransform()->SetSizeDelta({0, 40});
        auto* h = row->gameObject().AddComponent<HorizontalLayoutGroup>();
        h->spacing = 12;
        h->padding = {8, 8, 2, 2};
        h->childAlignment = TextAnchor::MiddleLeft;
        h->childControlHeight = true;
        row->gameObject().AddComponent<LayoutElement>()->preferredHeight = 40;
        Image* icon = UiFactory::CreateImage("Icon", row->rectTransform(), Color::Rgb(250, 180, 40));
        icon->rectTransform()->SetSizeDelta({36, 36});
        icon->gameObject().AddComponent<LayoutElement>()->preferredHeight = 36;
        Text* label =
            UiFactory::CreateText("Label", row->rectTransform(), "Item " + std::to_string(i) + " — 3/5", 28);
        label->alignment = TextAnchor::MiddleLeft;
        label->rectTransform()->SetSizeDelta({560, 36});
        s.labels.push_back(label);
        Button* b = UiFactory::CreateButton("Button", row->rectTransform(), "Find", {200, 36});
        b->gameObject().AddComponent<LayoutElement>()->preferredHeight = 36;
    }
    return s;
}

// Median microseconds of one frame (loop + interface drawing) over `frames`, after a warm-up.
template <typename Change>
double TimeFrames(Engine& e, int frames, Change change) {
    for (int i = 0; i < 30; ++i) {
        change(i);
        e.Frame();
        e.DrawNow();
    }
    std::vector<double> us;
    us.reserve(frames);
    for (int i = 0; i < frames; ++i) {
        auto t0 = Clock::now();
        change(i);
        e.Frame();
        e.DrawNow();
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
    }
    return Median(us);
}

}  // namespace

int main() {
    Log::SetStderr(false);
    const Vec2 size{1080, 1920};
    auto offscreen = CreateOffscreenRenderer(size);
    if (!offscreen) {
        std::fprintf(stderr, "no offscreen renderer\n");
        return 1;
    }
    const int FRAMES = 300;

    // Full frames, rasterised.
    double fullUs = 0;
    int controls = 0;
    {
        HeadlessPlatform platform(size, offscreen.get());
        Engine e(platform);
        Screen s = Build();
        fullUs = TimeFrames(e, FRAMES, [](int) {});
        controls = EventSystem::Current().lastDrawnGraphics();
    }

    // The interface's own work.
    CountingRenderer counting(*offscreen);
    HeadlessPlatform platform(size, &counting);
    Engine e(platform);
    Screen s = Build();
    for (int i = 0; i < 5; ++i) {
        e.Frame();
        e.DrawNow();
    }
    int rebuildsBefore = s.canvas->layoutRebuildCount();
    double cleanUs = TimeFrames(e, FRAMES, [](int) {});
    int cleanRebuilds = s.canvas->layoutRebuildCount() - rebuildsBefore;
    double dirtyUs = TimeFrames(
        e, FRAMES, [&](int i) { s.labels[7]->SetText("Item 7 — " + std::to_string(i % 5) + "/5"); });
    double alwaysUs = TimeFrames(e, FRAMES, [&](int) { s.canvas->MarkLayoutDirty(); });
    int drawCalls = counting.DrawCallsLastFrame();

    std::printf("FIGURE ui_controls %d controls\n", controls);
    std::printf("FIGURE ui_draw_calls %d calls\n", drawCalls);
    std::printf("FIGURE ui_frame_us %.1f us\n", fullUs);
    std::printf("FIGURE ui_frame_cpu_clean_us %.1f us\n", cleanUs);
    std::printf("FIGURE ui_frame_cpu_dirty_us %.1f us\n", dirtyUs);
    std::printf("FIGURE ui_frame_cpu_always_rebuild_us %.1f us\n", alwaysUs);
    std::printf("FIGURE ui_clean_frame_rebuilds %d rebuilds\n", cleanRebuilds);
    std::printf("RATIO ui_dirty_vs_clean %.3f\n", dirtyUs / cleanUs);
    std::printf("RATIO ui_clean_vs_always_rebuild %.3f\n", cleanUs / alwaysUs);
    return 0;
}
