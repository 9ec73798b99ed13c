#pragma once
#include <memory>

#include "engine/audio/IAudio.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/support/pool/PoolableObjectData.h"

namespace game {

class CollectableObject;
class CollectableObjectsList;
class IMagnetCollector;
class IObjectPool;

// At each collection: a pooled label with the kind's name and count over the object, and the touch
// sound. Silent while the magnet booster pulls objects in.
class CollectedEffect : public engine::Component, public engine::Injectable<CollectedEffect> {
  public:
    HOG_CLONEABLE(CollectedEffect)
    CollectedEffect() = default;
    CollectedEffect(const CollectedEffect& other);

    struct AudioSettings {
        float Volume = 1;
    };

    void Construct(IObjectPool& pool, CollectableObjectsList& list,
                   engine::Optional<IMagnetCollector> collector);

    PoolableObjectDataPtr _bubble;
    std::shared_ptr<engine::AudioClip> _touchSound;
    AudioSettings _audioSettings;
    // Where the labels are shown: a layer of the interface. Without it they have no parent.
    engine::Ref<engine::RectTransform> _bubbleParent;

    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnObjectCollected(CollectableObject* obj);

    IObjectPool* _pool = nullptr;
    CollectableObjectsList* _list = nullptr;
    IMagnetCollector* _collector = nullptr;
    engine::Subscription _subscription;
};

}  // namespace game
