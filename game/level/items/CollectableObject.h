#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/level/items/CollectableContent.h"
#include "game/level/items/ICollectTargetProvider.h"
#include "game/save/GameSaver.h"
#include "game/ui/tweens/ChangeScaleTween.h"

namespace game {

class InteractiveObject;

// A hidden object of the level. OnTouched() picks it: haptic pulse, OnPicked (the registry counts it
// inside that call), the id saved, then it grows, shrinks and flies to the item panel and hides.
class CollectableObject : public engine::Component, public engine::Injectable<CollectableObject> {
  public:
    HOG_CLONEABLE(CollectableObject)
    CollectableObject() = default;
    // A copy of a template: same kind, id and settings, not picked, not subscribed.
    CollectableObject(const CollectableObject& other);

    static constexpr float SCALE_TIME = 0.5f;
    // Sorting order while it animates: above every map picture and clutter (content stays below it).
    static constexpr int PICKED_SORTING_ORDER = 30000;

    using TargetFunction = ICollectTargetProvider::TargetFunction;

    // Injection; both may be absent. The completion handler lets a pick see that the level is over, so
    // that it does not save its id into the list the completion has just emptied.
    void Construct(GameSaver& saver, engine::Optional<ICollectTargetProvider> uiObjectsList,
                   engine::Optional<ILevelCompletionHandler> completionHandler);

    // Picks the object; does nothing when it is already picked. Also called by boosters.
    void OnTouched();
    // Marks the object picked and deactivates it when the saved game lists its id; returns IsPicked().
    bool CheckSaves();

    engine::Event<CollectableObject, CollectableObject*> OnPicked;  // once, at the pick

    CollectableContentPtr Config;  // the object's kind
    std::string id;                // unique across all levels
    bool _addToObjectsList = true;

    const std::string& Id() const { return id; }
    bool AddToObjectsList() const { return _addToObjectsList; }
    bool IsPicked() const { return _isPicked; }
    // Config->Icon; logs "<name> has null config!" and answers none without a config.
    engine::SpritePtr Sprite() const;
    // The InteractiveObject on the same scene object (cached on first use), or null.
    InteractiveObject* Interactive();

    // Optional scale tween; when not configured, the first ChangeScaleTween among the children at Awake.
    engine::Ref<ChangeScaleTween> _scaleTween;
    // The scale tween's duration when there is one, else SCALE_TIME.
    float FlightTime() const;

    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void StopTakingPresses();
    void PlayPickAnimation(TargetFunction target);
    engine::Task<> Flight(TargetFunction target, engine::CancellationToken token);

    GameSaver* _saver = nullptr;
    ICollectTargetProvider* _uiObjectsList = nullptr;
    ILevelCompletionHandler* _completionHandler = nullptr;
    engine::Ref<InteractiveObject> _interactive;
    engine::Subscription _touchSubscription;
    bool _isPicked = false;
};

}  // namespace game
