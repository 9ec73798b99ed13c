#include "game/events/LevelEventsReport.h"

#include "engine/di/DiContainer.h"
#include "game/events/GameEvents.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/level/items/CollectableObject.h"
#include "game/level/items/CollectableObjectsList.h"
#include "game/progression/SceneLoader.h"
#include "game/save/GameSaver.h"

namespace game {

void LevelEventsReport::Watch(CollectableObjectsList* list, ILevelCompletionHandler* completion,
                              GameSaver* saver, std::string levelFile) {
    if (list) {
        collected_ = list->OnObjectCollected.Subscribe([list](CollectableObject* o) {
            GameEvents::Emit("object_collected",
                             {{"id", o->Id()},
                              {"kind", o->Config && o->Config->Icon ? o->Config->Icon->name : ""},
                              {"collected", list->CollectedCount()},
                              {"total", list->TotalCount()}});
        });
    }
    if (completion) {
        finished_ = completion->OnLevelFinished.Subscribe([completion, saver, file = std::move(levelFile)] {
            if (!completion->IsSuccessed()) return;
            auto* loader = engine::DiContainer::App().TryResolve<SceneLoader>();
            int theme = loader ? loader->CurrentTheme : 0;
            GameEvents::Emit(
                "level_completed",
                {{"theme", theme}, {"level", saver ? saver->GetLevelView(theme) : 0}, {"file", file}});
        });
    }
}

}  // namespace game
