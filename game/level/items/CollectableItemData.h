#pragma once
#include "engine/core/Event.h"

namespace game {

// The counter of one item kind in the current level.
class CollectableItemData {
  public:
    // Adds one and raises OnCountChanged; with checkTarget, raises OnItemsCollected once when the
    // target is reached. Counters filled from the saved game pass false.
    void IncreaseCount(bool checkTarget);

    int CollectedCount() const { return _collectedCount; }
    int TargetCount = 1;
    bool IsTargetCountAchieved() const { return _collectedCount >= TargetCount; }
    bool IsFinished() const { return _isFinished; }

    engine::Event<CollectableItemData, int, int> OnCountChanged;  // (collected, target), after every increase
    engine::Event<CollectableItemData> OnItemsCollected;  // at most once, when a pick completes the kind

  private:
    int _collectedCount = 0;
    bool _isFinished = false;
};

}  // namespace game
