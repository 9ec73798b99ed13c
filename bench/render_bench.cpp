// Renders 300 sprites at 1080x1920 through the engine and through a plain SDL loop drawing the same
// textures, in the same run, both into offscreen software renderers; then measures the frame cost of
// 10,000 idle components. Prints RATIO and FIGURE lines.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int W = 1080, H = 1920, SPRITES = 300, TEXTURES = 8, TEX = 128;
constexpr float PPU = 100;  // world units to pixels: the camera's half height is H / 2 / PPU

double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// RGBA pixels (0xRRGGBBAA, top row first) of a soft-edged disc with a ring; one variant per texture.
std::vector<std::uint32_t> Pixels(int variant) {
    std::vector<std::uint32_t> px(TEX * TEX);
    for (int y = 0; y < TEX; ++y)
        for (int x = 0; x < TEX; ++x) {
            float d = std::hypot(x - TEX / 2 + 0.5f, y - TEX / 2 + 0.5f) / (TEX / 2);
            int a = d < 0.9f ? 255 : d < 1 ? static_cast<int>((1 - d) * 2550) : 0;
            int r = (variant * 37 + x) & 255, g = (variant * 91 + y) & 255, b = d < 0.6f ? 230 : 90;
            px[y * TEX + x] = (static_cast<std::uint32_t>(r) << 24) | (g << 16) | (b << 8) | a;
        }
    return px;
}

struct SpriteSpec {
    int texture;
    float x, y;  // centre, screen pixels from the lower-left
    float scale;
    SDL_Color color;
    int order;
};

std::vector<SpriteSpec> Layout() {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> ux(0, W), uy(0, H), us(0.6f, 1.6f);
    std::uniform_int_distribution<int> ut(0, TEXTURES - 1), uc(80, 255), uo(0, 4);
    std::vector<SpriteSpec> out;
    for (int i = 0; i < SPRITES; ++i)
        out.push_back({ut(rng), ux(rng), uy(rng), us(rng),
                       SDL_Color{static_cast<Uint8>(uc(rng)), static_cast<Uint8>(uc(rng)),
                                 static_cast<Uint8>(uc(rng)), static_cast<Uint8>(uc(rng))},
                       uo(rng)});
    // Both loops draw in the same order: by sorting order, then as made.
    std::stable_sort(out.begin(), out.end(), [](auto& a, auto& b) { return a.order < b.order; });
    return out;
}

// ---- the baseline: what a hand-written SDL loop would do
struct PlainLoop {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
    std::vector<SpriteSpec> sprites;
    std::vector<SDL_FRect> rects;

    explicit PlainLoop(const std::vector<SpriteSpec>& layout) : sprites(layout) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(surface);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        for (int t = 0; t < TEXTURES; ++t) {
            auto px = Pixels(t);
            SDL_Texture* tex =
                SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, TEX, TEX);
            SDL_UpdateTexture(tex, nullptr, px.data(), TEX * 4);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
            textures.push_back(tex);
        }
        for (auto& s : sprites) {
            float size = TEX * s.scale;
            rects.push_back({s.x - size / 2, H - s.y - size / 2, size, size});
        }
    }
    ~PlainLoop() {
        for (auto* t : textures) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    void Frame() {
        SDL_SetRenderDrawColor(renderer, 30, 30, 40, 255);
        SDL_RenderClear(renderer);
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            SDL_Texture* t = textures[sprites[i].texture];
            const SDL_Color& c = sprites[i].color;
            SDL_SetTextureColorMod(t, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t, c.a);
            SDL_RenderCopyF(renderer, t, nullptr, &rects[i]);
        }
        SDL_RenderPresent(renderer);
    }
};

// ---- the same picture through the engine: scene objects, a camera, sprite renderers
struct EngineLoop {
    std::unique_ptr<engine::IRenderer> renderer;
    std::unique_ptr<engine::HeadlessPlatform> platform;
    std::unique_ptr<engine::Engine> engine;

    // Draws into an offscreen software renderer, or into `other` when given.
    explicit EngineLoop(const std::vector<SpriteSpec>& layout, engine::IRenderer* other = nullptr) {
        if (!other) renderer = engine::CreateOffscreenRenderer({W, H});
        platform =
            std::make_unique<engine::HeadlessPlatform>(engine::Vec2{W, H}, other ? other : renderer.get());
        engine::IRenderer* target = other ? other : renderer.get();
        engine = std::make_unique<engine::Engine>(*platform);
        std::vector<engine::SpritePtr> sprites;
        for (int t = 0; t < TEXTURES; ++t) {
            auto s = std::make_shared<engine::Sprite>();
            s->texture = target->CreateTexture(TEX, TEX, Pixels(t));
            s->rect = {0, 0, TEX, TEX};
            s->pixelsPerUnit = PPU;
            sprites.push_back(s);
        }
        auto* cam = engine::SceneObject::Create("camera")->AddComponent<engine::Camera>();
        cam->orthographicSize = H / 2 / PPU;
        cam->backgroundColor = engine::Color::Rgb(30, 30, 40);
        auto* root = engine::SceneObject::Create("map");
        for (auto& s : layout) {
            auto* o = engine::SceneObject::Create("sprite", root);
            o->transform().SetLocalPosition({(s.x - W / 2) / PPU, (s.y - H / 2) / PPU, 0});
            o->transform().SetLocalScale({s.scale, s.scale, 1});
            auto* sr = o->AddComponent<engine::SpriteRenderer>();
            sr->sprite = sprites[s.texture];
            sr->color = engine::Color::Rgb(s.color.r, s.color.g, s.color.b, s.color.a);
            sr->sortingOrder = s.order;
        }
        engine->Frame();  // Start runs once, outside the timing
    }
    void Frame() {
        engine->RequestDraw();
        engine->Frame();
    }
};

class Idle : public engine::Component {
  protected:
    void Update() override {}
};

}  // namespace

int main() {
    engine::Log::SetStderr(false);
    const auto layout = Layout();
    PlainLoop plain(layout);
    EngineLoop viaEngine(layout);
    for (int i = 0; i < 10; ++i) {  // warm caches
        plain.Frame();
        viaEngine.Frame();
    }
    // Interleaved rounds, so both see the same machine load; medians of per-frame averages.
    constexpr int ROUNDS = 7, FRAMES = 6;
    std::vector<double> plainTimes, engineTimes;
    for (int r = 0; r < ROUNDS; ++r) {
        auto t0 = Clock::now();
        for (int i = 0; i < FRAMES; ++i) plain.Frame();
        auto t1 = Clock::now();
        for (int i = 0; i < FRAMES; ++i) viaEngine.Frame();
        auto t2 = Clock::now();
        plainTimes.push_back(Seconds(t1 - t0) / FRAMES);
        engineTimes.push_back(Seconds(t2 - t1) / FRAMES);
    }
    const double plainMs = Median(plainTimes) * 1e3, engineMs = Median(engineTimes) * 1e3;
    const int drawCalls = viaEngine.platform->Renderer().DrawCallsLastFrame();
    std::printf("FIGURE render_300_sprites_plain_ms %.3f ms\n", plainMs);
    std::printf("FIGURE render_300_sprites_engine_ms %.3f ms\n", engineMs);
    std::printf("FIGURE render_300_sprites_engine_draw_calls %d calls\n", drawCalls);
    std::printf("RATIO render_300_sprites %.3f\n", engineMs / plainMs);
    viaEngine.engine.reset();

    // ---- the engine's own share: the same scene drawn into a renderer that rasterizes nothing
    {
        engine::NullRenderer null;
        EngineLoop counted(layout, &null);
        std::vector<double> t;
        for (int r = 0; r < 9; ++r) {
            auto a = Clock::now();
            for (int i = 0; i < 100; ++i) counted.Frame();
            t.push_back(Seconds(Clock::now() - a) / 100);
        }
        std::printf("FIGURE render_300_sprites_engine_cpu_us %.1f us\n", Median(t) * 1e6);
    }

    // ---- 10,000 idle components: the frame cost of a scene that does nothing
    {
        engine::HeadlessPlatform platform;
        engine::Engine e(platform);
        auto frameCost = [&](int frames) {
            std::vector<double> t;
            for (int r = 0; r < 9; ++r) {
                auto a = Clock::now();
                for (int i = 0; i < frames; ++i) e.Frame();
                t.push_back(Seconds(Clock::now() - a) / frames);
            }
            return Median(t);
        };
        e.RunFrames(5);
        const double empty = frameCost(200);
        for (int p = 0; p < 100; ++p) {
            auto* parent = engine::SceneObject::Create("group");
            for (int i = 0; i < 100; ++i) engine::SceneObject::Create("idle", parent)->AddComponent<Idle>();
        }
        e.RunFrames(5);
        const double loaded = frameCost(200);
        std::printf("FIGURE idle_components_10k_us %.1f us\n", (loaded - empty) * 1e6);
        std::printf("FIGURE idle_component_ns %.1f ns\n", (loaded - empty) * 1e9 / 10000);
        std::printf("FIGURE empty_frame_us %.2f us\n", empty * 1e6);
    }

    // ---- a ray cast over 10,000 turned, scaled box colliders under parents (what a tap costs)
    {
        engine::HeadlessPlatform platform;
        engine::Engine e(platform);
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> u(-50, 50), angle(0, 360);
        for (int p = 0; p < 100; ++p) {
            auto* parent = engine::SceneObject::Create("group");
            parent->transform().SetLocalRotation(angle(rng));
            for (int i = 0; i < 100; ++i) {
                auto* o = engine::SceneObject::Create("box", parent);
                o->transform().SetLocalPosition({u(rng), u(rng), 0});
                o->transform().SetLocalRotation(angle(rng));
                o->transform().SetLocalScale({1.5f, 0.5f, 1});
                o->AddComponent<engine::BoxCollider2D>();
            }
        }
        std::vector<double> t;
        std::size_t hits = 0;
        for (int r = 0; r < 9; ++r) {
            auto a = Clock::now();
            for (int i = 0; i < 20; ++i) hits += engine::Physics2D::RaycastAll({u(rng), u(rng)}).size();
            t.push_back(Seconds(Clock::now() - a) / 20);
        }
        std::printf("FIGURE raycast_10k_colliders_us %.1f us\n", Median(t) * 1e6);
        std::printf("FIGURE raycast_10k_colliders_hits %zu hits\n", hits);
    }
    return 0;
}
