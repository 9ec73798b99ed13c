#pragma once
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/scene/Component.h"
#include "game/level/items/CollectableObjectsList.h"
#include "game/progression/SceneLoader.h"
#include "game/save/GameSaver.h"

namespace game {

// Reports each quarter of the level's objects collected as a "Stage Complete" event, and remembers the
// stages reported in the saved game so that a resumed level goes on from there.
class PercentAnalyticSender : public engine::Component, public engine::Injectable<PercentAnalyticSender> {
  public:
    HOG_CLONEABLE(PercentAnalyticSender)
    PercentAnalyticSender() = default;
    PercentAnalyticSender(const PercentAnalyticSender& other) : engine::Component(other) {}

    static constexpr int STAGES_COUNT = 4;

    void Construct(GameSaver& saver, CollectableObjectsList& collectables,
                   engine::Optional<SceneLoader> loader);

    const std::vector<int>& Stages() const { return _stages; }
    int LastStageCompleted() const { return _lastStageCompleted; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void CheckSend();

    GameSaver* _saver = nullptr;
    CollectableObjectsList* _collectables = nullptr;
    SceneLoader* _loader = nullptr;
    std::vector<int> _stages;
    int _lastStageCompleted = 0;
    engine::Subscription _countChanged;
};

}  // namespace game
