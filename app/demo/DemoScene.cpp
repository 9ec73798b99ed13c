#include "app/demo/DemoScene.h"

#include <cmath>
#include <random>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/camera/CameraDragHandler.h"
#include "game/camera/CameraOffsetSettings.h"
#include "game/camera/CameraZoomHandler.h"
#include "game/camera/InputHandler.h"
#include "game/camera/MovementArea.h"
#include "game/level/items/InteractiveObject.h"
#include "game/level/wrongtap/WrongObject.h"
#include "game/level/wrongtap/WrongTapEffect.h"
#include "game/level/wrongtap/WrongTapLogic.h"

namespace app {
namespace {
using namespace engine;

struct TapLogicOwner : Component {
    std::unique_ptr<game::WrongTapLogic> logic = std::make_unique<game::WrongTapLogic>();
};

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

// Headless runs have no fingers: script a drag (with its glide), a pinch and a wrong tap over the first
// second so that a screenshot of frame 60 shows all three.
class DemoShowcase : public Component {
  protected:
    void Update() override {
        auto* h = dynamic_cast<HeadlessPlatform*>(&Engine::Current().platform());
        if (!h) return;
        int f = frame_++;
        if (f == 1) h->PointerDown(1, {520, 900});
        if (f >= 2 && f <= 12) h->PointerMove(1, {520.0f - 2 * (f - 1), 900.0f - 2.5f * (f - 1)});
        if (f == 13) h->PointerUp(1);
        if (f == 24) {
            h->PointerDown(2, {300, 640});
            h->PointerDown(3, {420, 640});
        }
        if (f > 24 && f <= 40) {
            h->PointerMove(2, {300.0f - 6 * (f - 24), 640});
            h->PointerMove(3, {420.0f + 6 * (f - 24), 640});
        }
        if (f == 41) {
            h->PointerUp(2);
            h->PointerUp(3);
        }
        if (f == 43) h->PointerDown(4, {250, 420});
        if (f == 44) h->PointerUp(4);
    }

  private:
    int frame_ = 0;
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
    ground->AddComponent<BoxCollider2D>()->FitToSprite();

    // The interface: the touch input over the whole screen and the wrong-tap burst.
    // Owned by the map, so it is freed only with the scene's objects, after all their callbacks.
    auto* tapLogic = ground->AddComponent<TapLogicOwner>()->logic.get();
    auto* canvas = UiFactory::CreateCanvas("Overlay");
    auto* input = game::InputHandler::CreateOverlay(canvas->rectTransform());
    game::WrongTapEffect::Create(canvas->rectTransform())
        ->Construct(*tapLogic, Optional<game::InputHandler>(input));
    ground->AddComponent<game::InteractiveObject>()->Construct(Optional<game::InputHandler>(input));
    ground->AddComponent<game::WrongObject>()->Construct(*tapLogic, Optional<game::InputHandler>(input));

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

    // The map's movement rectangle is the picture itself (20 x 30 units).
    auto* leftUpper = scene.CreateObject("Left Upper");
    leftUpper->transform().SetPosition({-10, 15, 0});
    auto* rightLower = scene.CreateObject("Right Lower");
    rightLower->transform().SetPosition({10, -15, 0});
    auto* area = ground->AddComponent<game::MovementArea>();
    area->_leftUpper.Reset(leftUpper);
    area->_rightLower.Reset(rightLower);

    auto cam = scene.CreateObject("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<Camera>();
    cam->AddComponent<game::CameraOffsetSettings>();
    auto* zoom = cam->AddComponent<game::CameraZoomHandler>();
    zoom->_zoomMax = 10;
    auto* drag = cam->AddComponent<game::CameraDragHandler>();
    zoom->Construct(Optional<game::InputHandler>(input), Optional<Camera>(camera), {},
                    Optional<game::MovementArea>(area), Optional<game::CameraDragHandler>(drag));
    drag->Construct(Optional<Camera>(camera), Optional<game::InputHandler>(input),
                    Optional<game::CameraZoomHandler>(zoom), {}, Optional<game::MovementArea>(area));
    cam->AddComponent<DemoShowcase>();
}

}  // namespace app
