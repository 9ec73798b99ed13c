#include "game/level/items/CollectableItemData.h"

namespace game {

void CollectableItemData::IncreaseCount(bool checkTarget) {
    ++_collectedCount;
    OnCountChanged.Raise(_collectedCount, TargetCount);
    if (checkTarget && _collectedCount >= TargetCount && !_isFinished) {
        _isFinished = true;
        OnItemsCollected.Raise();
    }
}

}  // namespace game
