#include "game/level/items/CollectableItemData.h"

namespace game {

void CollectableItemData::IncreaseCount(bool checkTarget) {
    ++_collectedCount;
    OnCountChanged.Invoke(_collectedCount, TargetCount);
    if (checkTarget && _collectedCount >= TargetCount && !_isFinished) {
        _isFinished = true;
        OnItemsCollected.Invoke();
    }
}

}  // namespace game
