#include "game/level/flow/LevelInitialize.h"

#include <string>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/analytics/VelmoraAnalytics.h"
#include "game/level/flow/LevelProgress.h"
#include "game/level/items/CollectableObject.h"
#include "game/save/GameSaver.h"

namespace game {

void LevelInitialize::Construct(GameSaver& saver, engine::Optional<GameMapCollectables> gameMapCollectables,
                                CollectableObjectsList& collectableObjectsList,
                                engine::Optional<ItemActivation> itemActivation,
                                engine::Optional<SceneLoader> loader) {
    _saver = &saver;
    _gameMapCollectables = gameMapCollectables.get();
    _collectableObjectsList = &collectableObjectsList;
    _itemActivation = itemActivation.get();
    _loader = loader.get();
}

int LevelInitialize::LevelNumber() const {
    return LevelProgress::LevelNumber(*_saver, LevelProgress::CurrentTheme(_loader));
}

void LevelInitialize::Awake() {
    if (!_saver) {
        engine::Log::Error("LevelInitialize on " + gameObject().name +
                           " has no saved game; the level does not start");
        return;
    }
    int theme = LevelProgress::CurrentTheme(_loader);
    LevelSaveData& data = LevelProgress::ThemeData(*_saver, theme);
    if (data.IsThemeFirstLaunch) {
        data.IsThemeFirstLaunch = false;
        _saver->SaveChanged();
    }
    if (data.IsLevelFirstLaunch) {
        VelmoraAnalytics::CustomEvent(
            VelmoraAnalytics::LevelEventName("Level Start", theme + 1, LevelNumber()), 0);
        // The event may have grown the saved list of themes: read the entry again.
        LevelProgress::ThemeData(*_saver, theme).IsLevelFirstLaunch = false;
        _saver->SaveChanged();
    }
    if (!_collectableObjectsList) {
        engine::Log::Error("LevelInitialize on " + gameObject().name +
                           " has no objects list; the level does not start");
        return;
    }
    if (!_collectables) _collectables = std::make_shared<LevelCollectables>();

    std::vector<CollectableObject*> objects;
    if (_gameMapCollectables) {
        _gameMapCollectables->CollectActiveObjects(gameObject().scene());
        objects = _gameMapCollectables->PickableObjects;
    } else {
        objects = GatherFromScene();
    }
    RepairSavedListHoldingTheWholeLevel(objects);
    _collectableObjectsList->Initialize(objects, _collectables);

    if (_itemActivation && _gameMapCollectables)
        _itemActivation->Initialize(
            _collectables->MaxCountOnField, static_cast<float>(_collectables->MinCountSegment),
            _collectables->MaxCountAtSegment, _gameMapCollectables->ActiveSegments, _collectables);
}

void LevelInitialize::RepairSavedListHoldingTheWholeLevel(const std::vector<CollectableObject*>& objects) {
    auto& saved = _saver->Save().CollectableDatas;
    if (objects.empty() || saved.empty()) return;
    const std::unordered_set<std::string> ids(saved.begin(), saved.end());
    for (const CollectableObject* obj : objects)
        if (!ids.count(obj->Id())) return;
    // Every object counted as collected leaves no last pick to finish the level with: a damaged save,
    // since the level's end empties the list.
    engine::Log::Error("Save member CollectableDatas holds every object of the level (" +
                       std::to_string(objects.size()) + "); the level starts clean");
    saved.clear();
    _saver->SaveChanged();
}

std::vector<CollectableObject*> LevelInitialize::GatherFromScene() const {
    std::vector<CollectableObject*> out;
    engine::Scene* scene = gameObject().scene();
    if (!scene) return out;
    for (engine::SceneObject* root : scene->RootObjects())
        for (CollectableObject* obj : root->GetComponentsInChildren<CollectableObject>(false))
            if (obj->AddToObjectsList()) out.push_back(obj);
    return out;
}

void LevelInitialize::Start() {
    if (!_collectableObjectsList) return;
    Active = _collectableObjectsList->CurrentActive;
    _countChanged = _collectableObjectsList->OnObjectsCountChanged.Subscribe(
        [this] { Active = _collectableObjectsList->CurrentActive; });
}

void LevelInitialize::OnDestroy() {
    _countChanged.Reset();
}

}  // namespace game
