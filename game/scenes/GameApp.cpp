#include "game/scenes/GameApp.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "game/bot/AutoPlayer.h"
#include "game/progression/LevelLoaderInstaller.h"
#include "game/progression/SceneLoader.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/support/Random.h"

namespace game {

GameApp::GameApp(engine::Engine& engine, GameContent content, Options options)
    : engine_(engine), content_(std::move(content)), options_(options) {}

GameApp::~GameApp() = default;

bool GameApp::Start() {
    if (options_.seedGiven) Random::SeedGame(options_.seed);
    GameSaver::Initialize();
    GameTemplates templates = BuildTemplates();
    LevelsContainer container = MakeLevelsContainer(content_);
    for (auto& theme : container.Themes)
        if (!theme.PreviewFile.empty()) theme.Preview = engine::Assets::LoadSprite(theme.PreviewFile);

    auto& app = engine::DiContainer::App();
    LevelLoaderInstaller loaderInstaller(container, templates.curtain.Get());
    app.Install(loaderInstaller);
    auto* loader = app.Resolve<SceneLoader>();
    if (!loader) return false;

    RegisterGameScenes(engine_, content_, templates);
    if (options_.autoplay >= 0 && options_.bot) {
        auto* botObject = engine_.PersistentScene().CreateObject("Auto Player");
        botObject->AddComponent<AutoPlayer>(*options_.bot, options_.autoplay);
    }
    if (!options_.startLevel.empty()) {
        const LevelDefinition* level = content_.FindLevel(options_.startLevel);
        if (!level) {
            engine::Log::Error("--level: '" + options_.startLevel + "' is not a level of the themes list");
            return false;
        }
        loader->CurrentTheme = level->theme;
        engine_.LoadSceneNow(level->file);
        return true;
    }
    engine_.LoadSceneNow(LAUNCH_SCENE);
    return true;
}

}  // namespace game
