// The pick path of a hidden object at 100, 1,000 and 10,000 registered objects: a scripted tap through
// the engine's press path (collider lookup, InteractiveObject, CollectableObject), the registry and its
// listeners (counters, stage analytics, a few subscribers like the panel's), and the save, handed to the
// background writer as the game does it. The same picks are also timed from CollectableObject::OnTouched()
// on (without the frame and the collider lookup).
//
//   pick_bench [--picks N] [--dir DIR]
// Prints "FIGURE pick_us_<n> <us> us" (whole tap frame), "FIGURE pick_direct_us_<n> <us> us", and
// "RATIO pick_growth <x>": per-pick cost at 10,000 objects over that at 100 (linear growth would be 100).
// "FIGURE pick_main_thread_us" is the main thread's cost of one pick with its save at 1,000 objects;
// "FIGURE pick_main_thread_sync_us" the same with the save written on the main thread, as before the
// background writer. The saves go under DIR (default: the system's temporary directory).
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
#include "game/analytics/PercentAnalyticSender.h"
#include "game/level/flow/LevelInitialize.h"
#include "game/level/flow/LevelInstaller.h"
#include "game/level/flow/LevelProgressionInstaller.h"
#include "game/level/items/CollectableObject.h"
#include "game/level/items/CollectableObjectsList.h"
#include "game/level/items/InteractiveObject.h"
#include "game/save/GameSaver.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

struct Result {
    double tapUs = 0;
    double directUs = 0;
};

engine::SpritePtr Icon(const std::string& name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->texture = std::make_shared<engine::Texture>(100, 100, name);
    sprite->rect = {0, 0, 100, 100};
    return sprite;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

Result Run(int count, int picks, const fs::path& dataDir, bool background) {
    const fs::path dir = dataDir / (std::to_string(count) + (background ? "" : "-sync"));
    engine::Paths::SetDataDir(dir);
    auto saver = game::GameSaver::ForThisBuild(
        dir, background ? std::make_unique<game::BackgroundSaveWriter>() : nullptr);
    engine::HeadlessPlatform platform;
    auto engine = std::make_unique<engine::Engine>(platform);
    engine::DiContainer::App().Bind<game::GameSaver>().FromInstance(*saver);
    game::LevelProgressionInstaller progression;
    game::LevelInstaller level;
    int side = 1;
    while (side * side < count) ++side;
    std::vector<game::CollectableObject*> objects;
    std::vector<engine::Subscription> listeners;
    engine->RegisterScene("Bench", [&](engine::Scene& scene) {
        engine::DiContainer::CreateSceneContext(scene, {&progression, &level});
        auto* cam = scene.CreateObject("Camera");
        cam->transform().SetPosition({0, 0, -10});
        // Height of the whole grid in view (1 unit per object, 1.2 units apart).
        cam->AddComponent<engine::Camera>()->orthographicSize = side * 1.2f * 0.5f * 1.8f;
        std::vector<game::CollectableContentPtr> kinds;
        for (int k = 0; k < 20; ++k) {
            auto kind = std::make_shared<game::CollectableContent>();
            kind->Icon = Icon("kind" + std::to_string(k));
            kind->Name = "kind" + std::to_string(k);
            kinds.push_back(kind);
        }
        auto* map = scene.CreateObject("Map");
        for (int i = 0; i < count; ++i) {
            auto* go = scene.CreateObject("o" + std::to_string(i), map);
            float x = (static_cast<float>(i % side) - side * 0.5f) * 1.2f;
            float y = (static_cast<float>(i / side) - side * 0.5f) * 1.2f;
            go->transform().SetPosition({x, y, 0});
            go->AddComponent<engine::SpriteRenderer>()->sprite =
                kinds[static_cast<std::size_t>(i % 20)]->Icon;
            go->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
            go->AddComponent<game::InteractiveObject>();
            auto* obj = go->AddComponent<game::CollectableObject>();
            obj->Config = kinds[static_cast<std::size_t>(i % 20)];
            obj->id = "bench_" + std::to_string(i);
            objects.push_back(obj);
        }
        auto* levelObject = scene.CreateObject("Level");
        levelObject->AddComponent<game::LevelInitialize>();
        levelObject->AddComponent<game::PercentAnalyticSender>();
        // Listeners of other parts of the level (panel, chest, pacing...) stand in as counters.
        auto* registry = engine::DiContainer::SceneContext(scene)->Resolve<game::CollectableObjectsList>();
        static int sink = 0;
        for (int l = 0; l < 5; ++l) {
            listeners.push_back(registry->OnObjectCollected.Subscribe(
                [](game::CollectableObject* o) { sink += static_cast<int>(o->Id().size()); }));
            listeners.push_back(registry->OnObjectsCountChanged.Subscribe([] { ++sink; }));
        }
        for (auto& entry : registry->ItemsList())
            listeners.push_back(entry.Data->OnCountChanged.Subscribe([](int c, int t) { sink += c + t; }));
    });
    engine->LoadSceneNow("Bench");
    engine->Frame();
    engine->Frame();

    engine::Camera* cam = engine::Camera::main();
    picks = std::min(picks, count / 2);
    int stride = std::max(1, count / picks);
    std::vector<double> tap, direct, idle;
    for (int p = 0; p < picks; ++p) {
        game::CollectableObject* obj = objects[static_cast<std::size_t>(p * stride)];
        engine::Vec3 s = cam->WorldToScreenPoint(obj->transform().position());
        auto t0 = Clock::now();
        engine->Frame();  // an idle frame of the same scene, for reference
        auto t1 = Clock::now();
        platform.PointerDown(1, {s.x, s.y});
        engine->Frame();  // the press is delivered in this frame
        auto t2 = Clock::now();
        platform.PointerUp(1, {s.x, s.y});
        engine->Frame();
        if (!obj->IsPicked()) std::fprintf(stderr, "tap missed object %d at %d objects\n", p * stride, count);
        idle.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        tap.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        // The same path from OnTouched() on, on an object not tapped.
        game::CollectableObject* other =
            objects[static_cast<std::size_t>(p * stride + stride / 2 + (stride == 1 ? count / 2 : 0))];
        auto t3 = Clock::now();
        other->OnTouched();
        auto t4 = Clock::now();
        direct.push_back(std::chrono::duration<double, std::micro>(t4 - t3).count());
    }
    if (background) std::printf("FIGURE frame_idle_us_%d %.1f us\n", count, Median(idle));
    engine->LoadSceneNow("Empty");
    engine.reset();
    return {Median(tap), Median(direct)};
}

}  // namespace

int main(int argc, char** argv) {
    int picks = 50;  // the same at every size, so the saved list (and the file written) is the same
    fs::path base = fs::temp_directory_path();
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--picks") == 0) picks = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--dir") == 0) base = argv[i + 1];
    }
    engine::Log::SetStderr(false);
    std::string pattern = (base / "hog-pick-bench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    fs::path dir = pattern;
    std::vector<std::pair<int, Result>> results;
    for (int n : {100, 1000, 10000}) {
        Result r = Run(n, picks, dir, true);
        results.emplace_back(n, r);
        std::printf("FIGURE pick_us_%d %.1f us\n", n, r.tapUs);
        std::printf("FIGURE pick_direct_us_%d %.1f us\n", n, r.directUs);
    }
    std::printf("RATIO pick_growth %.2f\n", results.back().second.tapUs / results.front().second.tapUs);
    std::printf("RATIO pick_direct_growth %.2f\n",
                results.back().second.directUs / results.front().second.directUs);
    const Result sync = Run(1000, picks, dir, false);
    std::printf("FIGURE pick_main_thread_us %.1f us\n", results[1].second.directUs);
    std::printf("FIGURE pick_main_thread_sync_us %.1f us\n", sync.directUs);
    std::error_code ec;
    fs::remove_all(dir, ec);
    return 0;
}
