#include "app/demo/DemoScene.h"

#include <cmath>
#include <random>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace app {
namespace {
using namespace engine;

std::shared_ptr<Sprite> MakeSprite(std::shared_ptr<Texture> tex, float ppu) {
    auto s = std::make_shared<Sprite>();
    s->texture = tex;
    if (tex) s->rect = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    s->pixelsPerUnit = ppu;
    return s;
}

std::uint32_t Rgba(int r, int g, int b, int a = 255) {
    return (static_cast<std::uint32_t>(r) << 24) | (g << 16) | (b << 8) | a;
}

// Drags with one finger, pinches with two; enough to look around until the real camera lands.
class DemoCameraControl : public Component {
  protected:
    void LateUpdate() override {
        auto* cam = gameObject().GetComponent<Camera>();
        auto& ts = Input::touches();
        if (ts.size() == 1) {
            Vec2 d = ts[0].deltaPosition / cam->PixelsPerUnit();
            transform().SetPosition(transform().position() - Vec3{d.x, d.y, 0});
        } else if (ts.size() >= 2) {
            Vec2 a = ts[0].position, b = ts[1].position;
            float now = Vec2::Distance(a, b);
            float before = Vec2::Distance(a - ts[0].deltaPosition, b - ts[1].deltaPosition);
            if (now > 1 && before > 1)
                cam->orthographicSize = Mathf::Clamp(cam->orthographicSize * before / now, 2, 20);
        }
    }
};

class DraggableBox : public Component, public IPressHandler {
  public:
    void OnPress(const PressEventData&) override {
        auto* sr = gameObject().GetComponent<SpriteRenderer>();
        sr->color = sr->color == Color::White() ? Color::Rgb(255, 200, 80) : Color::White();
    }
};
}  // namespace

void BuildDemoScene(Scene& scene) {
    auto& r = Engine::Current().renderer();
    // Ground: a 2000x3000 picture with tiles and noise.
    const int W = 512, H = 768;
    std::vector<std::uint32_t> px(W * H);
    std::mt19937 rng(5);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            bool tile = ((x / 64) + (y / 64)) % 2 == 0;
            int n = static_cast<int>(rng() % 20);
            px[y * W + x] = tile ? Rgba(180 + n, 150 + n, 110, 255) : Rgba(140 + n, 110 + n, 80, 255);
        }
    auto ground = scene.CreateObject("Map");
    ground->AddComponent<SpriteRenderer>()->sprite = MakeSprite(r.CreateTexture(W, H, px), 512 / 20.0f);

    std::vector<std::uint32_t> dot(32 * 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            float d = std::hypot(x - 15.5f, y - 15.5f);
            dot[y * 32 + x] = d < 15 ? Rgba(255, 255, 255, 255) : 0;
        }
    auto dotSprite = MakeSprite(r.CreateTexture(32, 32, dot), 64);
    std::uniform_real_distribution<float> ux(-9.5f, 9.5f), uy(-14.5f, 14.5f), uc(0.2f, 1.0f);
    for (int i = 0; i < 300; ++i) {
        auto o = scene.CreateObject("Dot", ground);
        o->transform().SetLocalPosition({ux(rng), uy(rng), 0});
        auto* sr = o->AddComponent<SpriteRenderer>();
        sr->sprite = dotSprite;
        sr->sortingOrder = 1;
        sr->color = {uc(rng), uc(rng), uc(rng), 1};
    }
    std::vector<std::uint32_t> white(64 * 64, Rgba(255, 255, 255, 255));
    auto box = scene.CreateObject("Box");
    auto* sr = box->AddComponent<SpriteRenderer>();
    sr->sprite = MakeSprite(r.CreateTexture(64, 64, white), 64);
    sr->sortingOrder = 5;
    box->transform().SetLocalScale({1.5f, 1.5f, 1});
    box->AddComponent<BoxCollider2D>()->FitToSprite();
    box->AddComponent<DraggableBox>();

    auto cam = scene.CreateObject("Main Camera");
    cam->AddComponent<Camera>()->orthographicSize = 6.4f;
    cam->AddComponent<DemoCameraControl>();
}

}  // namespace app
