#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "game/level/items/CollectableItemData.h"
#include "game/level/items/LevelCollectables.h"

namespace game {

class CollectableObject;
class ILevelCompletionHandler;

// The level's registry of hidden objects and item kinds; one per level context.
//
// Kinds are keyed by the icon's name, for registration and for every lookup alike: two icon assets
// with the same name are one kind, keyed by the icon of its first object.
//
// On a pick, in this order: the object leaves CurrentActive, its kind's counter rises (which may raise
// OnItemsCollected and OnAllObjectsCollected), CollectedCount rises, OnObjectCollected,
// OnObjectsCountChanged, then CompleteLevel() on the completion handler once every object is collected.
class CollectableObjectsList : public engine::IDisposable {
  public:
    struct ItemEntry {
        engine::SpritePtr Icon;  // the key: the icon of the kind's first object
        std::unique_ptr<CollectableItemData> Data;
    };

    explicit CollectableObjectsList(ILevelCompletionHandler* completionHandler);
    ~CollectableObjectsList() override;
    CollectableObjectsList(const CollectableObjectsList&) = delete;
    CollectableObjectsList& operator=(const CollectableObjectsList&) = delete;

    // Registers the level's objects (once, by the level initializer). Objects without a config have no
    // kind: they are logged and left out of the level.
    void Initialize(const std::vector<CollectableObject*>& objects, LevelCollectablesPtr collectables);
    // Unsubscribes from every object that still exists and from every counter.
    void Dispose() override;

    // The counter of the object's kind; none when the object is gone, has no icon or no such kind.
    CollectableItemData* GetItemData(const CollectableObject* obj) const;
    CollectableItemData* GetItemData(const engine::SpritePtr& icon) const;

    int TotalCount() const { return _totalCount; }
    int CollectedCount() const { return _collectedCount; }
    // A fraction 0..1 (0 for an empty level).
    float CollectedPercent() const;
    // The kinds in the order of each kind's first object.
    const std::vector<ItemEntry>& ItemsList() const { return _items; }
    const std::vector<engine::Ref<CollectableObject>>& AllObjects() const { return _allObjects; }
    const LevelCollectablesPtr& Collectables() const { return _collectables; }

    // Objects placed on the field right now (kept by item activation).
    std::vector<engine::Ref<CollectableObject>> CurrentActive;

    engine::Event<CollectableObjectsList> OnObjectsCountChanged;
    engine::Event<CollectableObjectsList> OnAllObjectsCollected;
    engine::Event<CollectableObjectsList, CollectableObject*> OnObjectCollected;

  private:
    void OnObjectPicked(CollectableObject* obj);
    void OnKindCompleted();
    CollectableItemData* FindKind(const engine::SpritePtr& icon) const;

    ILevelCompletionHandler* _completionHandler;
    LevelCollectablesPtr _collectables;
    std::vector<engine::Ref<CollectableObject>> _allObjects;
    std::vector<ItemEntry> _items;
    std::unordered_map<std::string, std::size_t> _kindByName;  // icon name -> index in _items
    std::unordered_map<const CollectableObject*, engine::Subscription> _pickSubscriptions;
    std::vector<engine::Subscription> _kindSubscriptions;
    int _totalCount = 0;
    int _collectedCount = 0;
};

}  // namespace game
