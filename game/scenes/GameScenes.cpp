#include "game/scenes/GameScenes.h"

#include "game/events/GameEvents.h"

namespace game {

engine::Subscription RegisterGameScenes(engine::Engine& engine, const GameContent& content,
                                        const GameTemplates& templates) {
    engine.RegisterScene(LAUNCH_SCENE, [](engine::Scene& scene) { BuildLaunchScene(scene); });
    engine.RegisterScene(MENU_SCENE, [templates](engine::Scene& scene) { BuildMenuScene(scene, templates); });
    for (const auto& level : content.levels)
        engine.RegisterScene(level.file, [level](engine::Scene& scene) { BuildLevelScene(scene, level); });
    return engine.OnSceneLoaded.Subscribe([](engine::Scene& scene) {
        GameEvents::Emit("scene_loaded", {{"scene", scene.name()}});
    });
}

}  // namespace game
