#include "game/level/panel/CollectedEffect.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/level/items/CollectableObject.h"
#include "game/level/items/CollectableObjectsList.h"
#include "game/level/panel/Bubble.h"
#include "game/level/panel/IMagnetCollector.h"
#include "game/support/pool/IObjectPool.h"

namespace game {

CollectedEffect::CollectedEffect(const CollectedEffect& other)
    : engine::Component(other),
      _bubble(other._bubble),
      _touchSound(other._touchSound),
      _audioSettings(other._audioSettings),
      _bubbleParent(other._bubbleParent) {}

void CollectedEffect::OnCloned(const engine::CloneMap& map) {
    _bubbleParent.Remap(map);
}

void CollectedEffect::Construct(IObjectPool& pool, CollectableObjectsList& list,
                                engine::Optional<IMagnetCollector> collector) {
    _pool = &pool;
    _list = &list;
    _collector = collector.get();
}

void CollectedEffect::Start() {
    if (_list)
        _subscription =
            _list->OnObjectCollected.Subscribe([this](CollectableObject* o) { OnObjectCollected(o); });
}

void CollectedEffect::OnDestroy() {
    _subscription.Reset();
}

void CollectedEffect::OnObjectCollected(CollectableObject* obj) {
    if (!obj || (_collector && _collector->Collecting())) return;
    if (_pool && _bubble) {
        engine::SceneObject* parent = _bubbleParent ? &_bubbleParent->gameObject() : nullptr;
        if (engine::SceneObject* label = _pool->GetObject(_bubble.get(), false, parent)) {
            if (auto* bubble = label->GetComponent<Bubble>()) {
                bubble->SetWorldPosition(obj->transform().position());
                std::string count;
                if (CollectableItemData* item = _list->GetItemData(obj))
                    count = std::to_string(item->CollectedCount()) + "/" + std::to_string(item->TargetCount);
                bubble->Set(obj->Config ? obj->Config->Name : std::string(), count);
            } else {
                engine::Log::Error(label->name + " has no Bubble to show the collection");
            }
            label->SetActive(true);
        }
    }
    if (_touchSound) engine::Engine::Current().audio().PlayOneShot(*_touchSound, _audioSettings.Volume);
}

}  // namespace game
