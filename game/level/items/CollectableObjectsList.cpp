#include "game/level/items/CollectableObjectsList.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/level/items/CollectableObject.h"

namespace game {

CollectableObjectsList::CollectableObjectsList(ILevelCompletionHandler* completionHandler)
    : _completionHandler(completionHandler) {}

CollectableObjectsList::~CollectableObjectsList() {
    Dispose();
}

void CollectableObjectsList::Initialize(const std::vector<CollectableObject*>& objects,
                                        LevelCollectablesPtr collectables) {
    Dispose();
    _collectables = std::move(collectables);
    _allObjects.clear();
    _items.clear();
    _kindByName.clear();
    _allObjects.reserve(objects.size());
    std::vector<std::pair<CollectableObject*, engine::SpritePtr>> registered;
    registered.reserve(objects.size());
    for (CollectableObject* obj : objects) {
        if (!obj) continue;
        engine::SpritePtr icon = obj->Sprite();  // logs a missing config
        if (!icon) {
            engine::Log::Error(obj->gameObject().name + " has no item kind and is left out of the level");
            continue;
        }
        _allObjects.emplace_back(obj);
        registered.emplace_back(obj, std::move(icon));
    }

#ifdef HOG_DEVELOPMENT_BUILD
    // Repeated ids would share one entry of the saved list. Each ordered pair is reported.
    for (auto& [a, iconA] : registered)
        for (auto& [b, iconB] : registered)
            if (a != b && a->Id() == b->Id())
                engine::Log::Error("Repeat ID at objects " + a->gameObject().name + " and " +
                                   b->gameObject().name);
#endif

    _totalCount = 0;
    _collectedCount = 0;
    for (auto& [obj, icon] : registered) {
        auto found = _kindByName.find(icon->name);
        if (found != _kindByName.end()) {
            ++_items[found->second].Data->TargetCount;
        } else {
            _kindByName.emplace(icon->name, _items.size());
            auto data = std::make_unique<CollectableItemData>();
            CollectableItemData* raw = data.get();
            _kindSubscriptions.push_back(raw->OnItemsCollected.Subscribe([this] { OnKindCompleted(); }));
            _items.push_back(ItemEntry{icon, std::move(data)});
        }
        if (obj->CheckSaves()) {
            // Same rule as above, so a second icon asset of one name finds its kind.
            if (CollectableItemData* kind = FindKind(icon)) kind->IncreaseCount(false);
            ++_collectedCount;
        } else {
            _pickSubscriptions[obj] =
                obj->OnPicked.Subscribe([this](CollectableObject* picked) { OnObjectPicked(picked); });
        }
        ++_totalCount;
    }
    OnObjectsCountChanged.Raise();
}

void CollectableObjectsList::Dispose() {
    _pickSubscriptions.clear();
    _kindSubscriptions.clear();
}

CollectableItemData* CollectableObjectsList::FindKind(const engine::SpritePtr& icon) const {
    if (!icon) return nullptr;
    auto found = _kindByName.find(icon->name);
    return found == _kindByName.end() ? nullptr : _items[found->second].Data.get();
}

CollectableItemData* CollectableObjectsList::GetItemData(const CollectableObject* obj) const {
    if (!obj) return nullptr;
    // A destroyed object reads as gone: callers hold Refs, and a Ref to it answers null.
    return FindKind(obj->Sprite());
}

CollectableItemData* CollectableObjectsList::GetItemData(const engine::SpritePtr& icon) const {
    return FindKind(icon);
}

float CollectableObjectsList::CollectedPercent() const {
    if (_totalCount == 0) return 0.0f;
    return static_cast<float>(_collectedCount) / static_cast<float>(_totalCount);
}

void CollectableObjectsList::OnObjectPicked(CollectableObject* obj) {
    _pickSubscriptions.erase(obj);  // a pick happens once
    auto active = std::find_if(CurrentActive.begin(), CurrentActive.end(),
                               [obj](const engine::Ref<CollectableObject>& r) { return r.Get() == obj; });
    if (active != CurrentActive.end()) CurrentActive.erase(active);

    if (CollectableItemData* kind = FindKind(obj->Sprite()))
        kind->IncreaseCount(true);
    else  // cannot happen for a registered object; the pick still counts so the level can finish
        engine::Log::Error("No item kind for the picked object " + obj->gameObject().name);

    ++_collectedCount;
    OnObjectCollected.Raise(obj);
    OnObjectsCountChanged.Raise();
    if (_collectedCount >= _totalCount && _completionHandler) _completionHandler->CompleteLevel();
}

void CollectableObjectsList::OnKindCompleted() {
    int complete = 0;
    for (auto& entry : _items)
        if (entry.Data->CollectedCount() >= entry.Data->TargetCount) ++complete;
    if (complete >= static_cast<int>(_items.size())) OnAllObjectsCollected.Raise();
}

}  // namespace game
