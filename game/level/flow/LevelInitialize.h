#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/level/activation/GameMapCollectables.h"
#include "game/level/activation/ItemActivation.h"
#include "game/level/items/CollectableObjectsList.h"
#include "game/level/items/LevelCollectables.h"
#include "game/progression/SceneLoader.h"
#include "game/save/GameSaver.h"

namespace game {

class CollectableObject;

// Starts the level when its scene is built: first-launch bookkeeping (the level-start analytics event
// once per level), registration of the hidden objects, then the first placement on the field.
class LevelInitialize : public engine::Component, public engine::Injectable<LevelInitialize> {
  public:
    HOG_CLONEABLE(LevelInitialize)
    LevelInitialize() = default;
    LevelInitialize(const LevelInitialize& other)
        : engine::Component(other), _collectables(other._collectables) {}

    // Without a map collector every active hidden object of the scene that takes part is registered;
    // without field activation the objects stay as the scene has them.
    // HOOK(level reward): the end-of-level reward receives _collectables->Reward and ->Currency here.
    void Construct(GameSaver& saver, engine::Optional<GameMapCollectables> gameMapCollectables,
                   CollectableObjectsList& collectableObjectsList,
                   engine::Optional<ItemActivation> itemActivation, engine::Optional<SceneLoader> loader);

    LevelCollectablesPtr _collectables;
    // The registry's CurrentActive, for inspection; nothing reads it.
    std::vector<engine::Ref<CollectableObject>> Active;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    int LevelNumber() const;
    std::vector<CollectableObject*> GatherFromScene() const;
    void RepairSavedListHoldingTheWholeLevel(const std::vector<CollectableObject*>& objects);

    GameSaver* _saver = nullptr;
    GameMapCollectables* _gameMapCollectables = nullptr;
    CollectableObjectsList* _collectableObjectsList = nullptr;
    ItemActivation* _itemActivation = nullptr;
    SceneLoader* _loader = nullptr;
    engine::Subscription _countChanged;
};

}  // namespace game
