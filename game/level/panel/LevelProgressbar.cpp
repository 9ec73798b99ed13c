#include "game/level/panel/LevelProgressbar.h"

#include "game/level/items/CollectableObjectsList.h"

namespace game {

void LevelProgressbar::Awake() {
    if (_list) _subscription = _list->OnObjectsCountChanged.Subscribe([this] { OnCountChanged(); });
}

void LevelProgressbar::OnDestroy() {
    _subscription.Reset();
}

void LevelProgressbar::OnCountChanged() {
    ImageFillAmountTween* tween = _progressbarTween.Get();
    if (!tween || !_list) return;
    tween->StartValue = tween->FinishValue;
    tween->FinishValue = _list->CollectedPercent();
    tween->Execute(true);
}

}  // namespace game
