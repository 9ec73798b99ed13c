#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/EngineFixture.h"

namespace ui_test {

// A renderer that remembers every draw and clip, and measures text like the headless one.
class RecordingRenderer : public engine::NullRenderer {
  public:
    struct Draw {
        engine::Vec2 center, size;
        engine::Color color;
        bool solid;
        int clipDepth;
        std::string texture;
    };
    void BeginFrame(engine::Color) override {
        draws.clear();
        clips.clear();
        depth = 0;
    }
    void DrawTexture(const engine::Texture& t, const engine::Rect&, engine::Vec2 center, engine::Vec2 size,
                     float, engine::Color color, bool, bool) override {
        draws.push_back({center, size, color, false, depth, t.path()});
    }
    void FillRect(const engine::Rect& r, engine::Color color) override {
        draws.push_back({r.Center(), r.Size(), color, true, depth, ""});
    }
    void PushClip(const engine::Rect& r) override {
        clips.push_back(r);
        ++depth;
    }
    void PopClip() override { --depth; }
    // A grey copy tells itself apart by its path.
    std::shared_ptr<engine::Texture> LoadGreyscaleTexture(const std::filesystem::path& path) override {
        auto t = NullRenderer::LoadTexture(path);
        return t ? std::make_shared<engine::Texture>(t->width(), t->height(), t->path() + "#grey") : nullptr;
    }
    std::shared_ptr<engine::Texture> RenderText(const std::filesystem::path& font, int px,
                                                const std::string& utf8) override {
        ++textRenders;
        return NullRenderer::RenderText(font, px, utf8);
    }
    std::vector<Draw> draws;
    std::vector<engine::Rect> clips;
    int depth = 0;
    int textRenders = 0;
};

// Engine fixture with helpers to build interface objects.
class UiFixture : public testing_support::EngineFixture {
  protected:
    engine::Canvas* MakeCanvas(const std::string& name, int sortingOrder = 0, bool scaled = false) {
        if (scaled) return engine::UiFactory::CreateCanvas(name, sortingOrder);
        auto* o = engine::SceneObject::Create(name);
        auto* c = o->AddComponent<engine::Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }
    // A box of a size at an anchor, with an image that takes touches.
    engine::Image* Box(const std::string& name, engine::RectTransform* parent, engine::Vec2 anchor,
                       engine::Vec2 size, engine::Vec2 position = {}) {
        auto* image = engine::UiFactory::CreateImage(name, parent);
        image->rectTransform()->Place(anchor, size, position);
        return image;
    }
    engine::RectTransform* Root(engine::Canvas* c) { return c->rectTransform(); }
    engine::EventSystem& Events() { return engine::EventSystem::Current(); }
};

// A headless engine whose renderer records draws, for tests that look at what is drawn.
class RenderFixture : public ::testing::Test {
  protected:
    RenderFixture() : platform({720, 1280}, &recorder), engine(std::make_unique<engine::Engine>(platform)) {}
    ~RenderFixture() override { engine.reset(); }
    void Frame() {
        engine->Frame();
        engine->DrawNow();
    }
    RecordingRenderer recorder;
    engine::HeadlessPlatform platform;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace ui_test
