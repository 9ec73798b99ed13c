#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "game/content/ContentLoader.h"
#include "game/level/items/CollectableObject.h"
#include "game/level/items/CollectableObjectsList.h"
#include "game/level/panel/Bubble.h"
#include "game/level/panel/CollectableObjectUI.h"
#include "game/level/panel/CollectableObjectsListUI.h"
#include "game/level/panel/LevelProgressbar.h"
#include "game/level/panel/ProgressText.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/support/Random.h"
#include "tests/support/SaveSupport.h"

namespace {

namespace fs = std::filesystem;

template <typename T>
T* FindComponent(engine::Scene& scene) {
    for (auto* root : scene.RootObjects())
        if (auto* c = root->GetComponentInChildren<T>()) return c;
    return nullptr;
}

// The shipped first level with its last kind already complete in the save: one object picked and
// photographed mid-flight (the label over it, the panel scrolled to its slot, the progress updated).
// With HOG_PANEL_SHOTS set to a directory the picture goes there (the docs picture is made this way).
TEST(LevelHudShotTest, PhotographsAPickMidFlight) {
    const engine::Vec2 size{720, 1280};
    std::string pattern = (fs::temp_directory_path() / "hog-panel-shot-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    fs::path previousData = engine::Paths::DataDir();
    engine::Paths::SetDataDir(pattern);
    auto saver = testing_support::MakePlainSaver(pattern);
    game::Random::SeedGame(7);  // the same objects on the field every run

    game::ContentProblems problems;
    auto level = game::ContentLoader::LoadLevel(engine::Paths::ContentDir(), "levels/t0_l0.json", problems);
    ASSERT_TRUE(level.has_value());
    const std::string doneKind = level->kinds.back().Icon;
    for (const auto& o : level->objects)
        if (o.kind == doneKind) saver->Save().CollectableDatas.push_back(o.id);

    {
        auto renderer = engine::CreateOffscreenRenderer(size);
        engine::HeadlessPlatform platform(size, renderer.get());
        engine::Engine engine(platform);
        engine::DiContainer::App().Bind<game::GameSaver>().FromInstance(*saver);
        engine.RegisterScene("level", [&](engine::Scene& scene) { game::BuildLevelScene(scene, *level); });
        engine.LoadSceneNow("level");
        engine.RunFrames(90);

        engine::Scene& scene = engine.ActiveScene();
        auto* registry = engine::DiContainer::SceneContext(scene)->Resolve<game::CollectableObjectsList>();
        auto* panel = FindComponent<game::CollectableObjectsListUI>(scene);
        ASSERT_NE(registry, nullptr);
        ASSERT_NE(panel, nullptr);
        ASSERT_FALSE(panel->Items().empty());
        game::CollectableObjectUI* last = nullptr;
        for (auto* slot : panel->Items())
            if (!last || slot->transform().GetSiblingIndex() > last->transform().GetSiblingIndex())
                last = slot;
        EXPECT_EQ(last->Sprite()->name, doneKind);
        EXPECT_TRUE(last->IsShownCompleted());
        EXPECT_EQ(last->_countText->text(), "");

        // The player has scrolled the row to its end, where the completed slot is; the object picked is
        // the one nearest the view's centre among the kinds whose slots are in view.
        panel->Scroll()->SetHorizontalNormalizedPosition(1);
        engine::Rect view = panel->Scroll()->viewRect()->worldRect();
        auto slotInView = [&](const game::CollectableObject* o) {
            for (auto* slot : panel->Items())
                if (slot->TargetItem() == registry->GetItemData(o))
                    return view.Contains(slot->Icon()->rectTransform()->worldRect().Center());
            return false;
        };
        engine::Camera* cam = engine::Camera::main();
        auto distance = [&](const game::CollectableObject* o) {
            engine::Vec3 d = o->transform().position() - cam->transform().position();
            return d.x * d.x + d.y * d.y;
        };
        game::CollectableObject* pick = nullptr;
        for (auto& ref : registry->CurrentActive)
            if (auto* o = ref.Get(); o && slotInView(o) && (!pick || distance(o) < distance(pick))) pick = o;
        ASSERT_NE(pick, nullptr);
        // New objects come in out of the player's view: the player pans over to this one first.
        engine::Vec3 at = pick->transform().position();
        cam->transform().SetPosition({at.x, at.y + 1.0f, cam->transform().position().z});
        engine.RunFrames(2);
        ASSERT_NE(pick, nullptr);
        pick->OnTouched();
        engine.RunFrames(44);  // grown, and half way through the flight

        const char* env = std::getenv("HOG_PANEL_SHOTS");
        fs::path dir = env ? fs::path(env) : fs::path(pattern);
        fs::create_directories(dir);
        fs::path file = dir / "level-hud-720x1280.png";
        engine.RequestScreenshot(file.string());
        engine.Frame();
        EXPECT_TRUE(engine.LastScreenshotOk()) << file;
        EXPECT_TRUE(pick->gameObject().activeSelf());

        auto* bubble = FindComponent<game::Bubble>(scene);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->_name->text(), pick->Config->Name);
        auto* bar = FindComponent<game::LevelProgressbar>(scene);
        ASSERT_NE(bar, nullptr);
        EXPECT_GT(bar->_progressbarTween->TargetImage->fillAmount(), 0.0f);
        auto* progress = FindComponent<game::ProgressText>(scene);
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(progress->_countText->text(),
                  std::to_string(registry->CollectedCount()) + "/" + std::to_string(registry->TotalCount()));
    }
    engine::Paths::SetDataDir(previousData);
    std::error_code ec;
    fs::remove_all(pattern, ec);
}

}  // namespace
