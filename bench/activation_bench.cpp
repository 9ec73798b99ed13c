// Item activation and the camera, at 100, 1,000 and 10,000 registered hidden objects spread over 50 and
// 500 cells of a large map.
//
// Per frame: the same scene is stepped with one finger dragging the camera (input recognition, pan,
// clamping) in two versions, with and without the input handler, the camera handlers and the item
// activation service; the difference of the median frame times is the cost they add per frame. The
// goal is under 2% of a 60 Hz frame (333 us) at 1,000 objects.
// Per pick: the time item activation spends on one collected object (finding its cell, the candidate
// scan with the camera test, placing the replacement), timed between two listeners of the registry's
// OnObjectCollected subscribed just before and just after it.
//
//   activation_bench [--frames N] [--picks N]
// Prints "FIGURE frame_us_<n>_<cells>", "FIGURE frame_base_us_<n>_<cells>", "FIGURE
// activation_camera_frame_us_<n>_<cells>", "FIGURE frame_share_pct_<n>_<cells>", "FIGURE
// replacement_us_<n>_<cells>", then "RATIO activation_growth <x>": per-pick replacement cost at 10,000
// objects over that at 100 (linear growth would be 100), and "RATIO activation_frame_growth <x>".
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "game/camera/CameraDragHandler.h"
#include "game/camera/CameraOffsetSettings.h"
#include "game/camera/CameraZoomHandler.h"
#include "game/camera/InputHandler.h"
#include "game/camera/MovementArea.h"
#include "game/level/activation/GameMapCollectables.h"
#include "game/level/activation/ItemActivation.h"
#include "game/level/activation/SegmentsCreator.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/level/items/CollectableObject.h"
#include "game/level/items/CollectableObjectsList.h"
#include "game/save/GameSaver.h"
#include "game/support/Random.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using engine::Vec2;

namespace {

class NoCompletion : public game::ILevelCompletionHandler {
  public:
    bool IsFinished() const override { return false; }
    bool IsSuccessed() const override { return false; }
    void CompleteLevel() override {}
    void CompleteStage() override {}
    void FailLevel() override {}
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Level {
    engine::HeadlessPlatform platform;
    std::unique_ptr<game::GameSaver> saver = game::GameSaver::ForThisBuild(engine::Paths::DataDir());
    std::unique_ptr<engine::Engine> engine;
    NoCompletion completion;
    game::GameMapCollectables map;
    std::unique_ptr<game::CollectableObjectsList> registry;
    std::unique_ptr<game::ItemActivation> activation;
    std::vector<double> replacementUs;
    Clock::time_point pickStart;
    engine::Subscription pickTimer[2];  // before and after activation's own handler

    // A square map of side 1.5 x sqrt(n) units, cells in a grid of about `cells`, objects on a lattice.
    Level(int n, int cells, bool withCameraAndActivation) {
        engine = std::make_unique<engine::Engine>(platform);
        engine::DiContainer::App().Bind<game::GameSaver>().FromInstance(*saver);
        game::Random::SeedGame(5);
        int columns = 1;
        while (columns * columns < cells) ++columns;
        int rows = (cells + columns - 1) / columns;
        int side = 1;
        while (side * side < n) ++side;
        float mapSide = side * 1.5f + 30;
        auto icon = std::make_shared<engine::Sprite>();
        icon->name = "kind";
        icon->texture = std::make_shared<engine::Texture>(64, 64, "kind");
        icon->rect = {0, 0, 64, 64};
        icon->pixelsPerUnit = 64;
        auto kind = std::make_shared<game::CollectableContent>(game::CollectableContent{icon, "kind"});

        auto* root = engine::SceneObject::Create("Map");
        auto* creator = root->AddComponent<game::SegmentsCreator>();
        creator->Size = {columns, rows};
        for (int i = 0; i < columns * rows; ++i)
            creator->SegmentedObjects.push_back(std::make_shared<game::Segment>());
        auto* back = engine::SceneObject::Create("Background", root);
        back->AddComponent<engine::SpriteRenderer>();
        auto* box = back->AddComponent<engine::BoxCollider2D>();
        box->size = {mapSide, mapSide};
        for (int i = 0; i < n; ++i) {
            float x = (static_cast<float>(i % side) - side * 0.5f) * 1.5f;
            float y = (static_cast<float>(i / side) - side * 0.5f) * 1.5f;
            auto* o = engine::SceneObject::Create("o" + std::to_string(i), root);
            o->transform().SetPosition({x, y, 0});
            o->AddComponent<engine::SpriteRenderer>()->sprite = icon;
            o->AddComponent<engine::BoxCollider2D>();
            auto* c = o->AddComponent<game::CollectableObject>();
            c->Config = kind;
            c->id = "bench" + std::to_string(i);
            int col = std::clamp(static_cast<int>((x + mapSide / 2) / mapSide * columns), 0, columns - 1);
            int row = std::clamp(static_cast<int>((mapSide / 2 - y) / mapSide * rows), 0, rows - 1);
            creator
                ->SegmentedObjects[static_cast<std::size_t>(game::SegmentsCreator::CellIndex(col, row, rows))]
                ->List.emplace_back(c);
        }
        auto* cam = engine::SceneObject::Create("Main Camera");
        cam->transform().SetPosition({0, 0, -10});
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 10;
        if (withCameraAndActivation) {
            auto* canvas = engine::UiFactory::CreateCanvas("Overlay");
            auto* input = game::InputHandler::CreateOverlay(canvas->rectTransform());
            auto* lu = engine::SceneObject::Create("LeftUpper");
            lu->transform().SetPosition({-mapSide / 2, mapSide / 2, 0});
            auto* rl = engine::SceneObject::Create("RightLower");
            rl->transform().SetPosition({mapSide / 2, -mapSide / 2, 0});
            auto* area = root->AddComponent<game::MovementArea>();
            area->_leftUpper.Reset(lu);
            area->_rightLower.Reset(rl);
            area->_back.Reset(back->GetComponent<engine::SpriteRenderer>());
            area->colliderBounds.Reset(box);
            cam->AddComponent<game::CameraOffsetSettings>();
            auto* zoom = cam->AddComponent<game::CameraZoomHandler>();
            auto* drag = cam->AddComponent<game::CameraDragHandler>();
            using engine::Optional;
            drag->Construct(Optional<engine::Camera>(camera), Optional<game::InputHandler>(input),
                            Optional<game::CameraZoomHandler>(zoom), {}, Optional<game::MovementArea>(area));
            zoom->Construct(Optional<game::InputHandler>(input), Optional<engine::Camera>(camera), {},
                            Optional<game::MovementArea>(area), Optional<game::CameraDragHandler>(drag));
        }
        map.CollectActiveObjects();
        if (!withCameraAndActivation) {
            // The same field as activation leaves it: five objects shown, the rest hidden.
            for (std::size_t i = 5; i < map.PickableObjects.size(); ++i)
                map.PickableObjects[i]->gameObject().SetActive(false);
        }
        registry = std::make_unique<game::CollectableObjectsList>(&completion);
        auto settings = std::make_shared<game::LevelCollectables>();
        registry->Initialize(map.PickableObjects, settings);
        if (withCameraAndActivation) {
            pickTimer[0] = registry->OnObjectCollected.Subscribe(
                [this](game::CollectableObject*) { pickStart = Clock::now(); });
            activation = std::make_unique<game::ItemActivation>(registry.get());
            activation->Initialize(settings->MaxCountOnField, static_cast<float>(settings->MinCountSegment),
                                   settings->MaxCountAtSegment, map.ActiveSegments, settings);
            pickTimer[1] = registry->OnObjectCollected.Subscribe([this](game::CollectableObject*) {
                replacementUs.push_back(
                    std::chrono::duration<double, std::micro>(Clock::now() - pickStart).count());
            });
        }
        engine->Frame();
        engine->Frame();
    }
    ~Level() {
        activation.reset();
        registry.reset();
        engine.reset();
    }

    // Median frame with a finger sweeping back and forth.
    double DragFrames(int frames) {
        std::vector<double> t;
        platform.PointerDown(1, {360, 640});
        engine->Frame();
        for (int i = 0; i < frames; ++i) {
            float x = 360 + 200 * ((i / 40) % 2 == 0 ? (i % 40) / 40.0f : 1 - (i % 40) / 40.0f);
            platform.PointerMove(1, {x, 640.0f + (i % 7)});
            auto t0 = Clock::now();
            engine->Frame();
            t.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        }
        platform.PointerUp(1);
        engine->Frame();
        engine->Frame();
        return Median(t);
    }

    // Collects objects from the field (as a tap would) and returns the median replacement time.
    double Picks(int picks) {
        for (int p = 0; p < picks; ++p) {
            game::CollectableObject* target = nullptr;
            for (auto& r : registry->CurrentActive)
                if (r) target = r.Get();
            if (!target) break;
            target->OnTouched();
            // Move the camera so the view test sees different parts of the map.
            engine::Camera::main()->transform().SetPosition({(p % 5) * 3.0f - 6, (p % 3) * 3.0f - 3, -10});
        }
        return Median(replacementUs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    int frames = 240, picks = 60;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--frames") == 0) frames = std::max(10, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--picks") == 0) picks = std::max(1, std::atoi(argv[i + 1]));
    }
    engine::Log::SetStderr(false);
    std::string pattern = (fs::temp_directory_path() / "hog-activation-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    fs::path dir = pattern;
    engine::Paths::SetDataDir(dir);

    double pick100 = 0, pick10k = 0, frame100 = 0, frame10k = 0;
    for (int cells : {50, 500}) {
        for (int n : {100, 1000, 10000}) {
            double with = 0, without = 0;
            {
                // Alternate the two versions so drift in the machine hits both alike.
                std::vector<double> a, b;
                for (int round = 0; round < 3; ++round) {
                    {
                        Level l(n, cells, true);
                        a.push_back(l.DragFrames(frames / 3));
                    }
                    {
                        Level l(n, cells, false);
                        b.push_back(l.DragFrames(frames / 3));
                    }
                }
                with = Median(a);
                without = Median(b);
            }
            double cost = std::max(0.0, with - without);
            double replacement = 0;
            {
                Level l(n, cells, true);
                replacement = l.Picks(picks);
            }
            std::printf("FIGURE frame_us_%d_%d %.1f us\n", n, cells, with);
            std::printf("FIGURE frame_base_us_%d_%d %.1f us\n", n, cells, without);
            std::printf("FIGURE activation_camera_frame_us_%d_%d %.1f us\n", n, cells, cost);
            std::printf("FIGURE frame_share_pct_%d_%d %.3f %%\n", n, cells, cost / (1e6 / 60.0) * 100);
            std::printf("FIGURE replacement_us_%d_%d %.1f us\n", n, cells, replacement);
            if (cells == 50 && n == 100) pick100 = replacement, frame100 = std::max(cost, 0.1);
            if (cells == 50 && n == 10000) pick10k = replacement, frame10k = std::max(cost, 0.1);
        }
    }
    std::printf("RATIO activation_growth %.2f\n", pick10k / std::max(pick100, 1e-3));
    std::printf("RATIO activation_frame_growth %.2f\n", frame10k / frame100);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
