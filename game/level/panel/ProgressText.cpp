#include "game/level/panel/ProgressText.h"

#include <string>

#include "game/level/items/CollectableObjectsList.h"

namespace game {

void ProgressText::Awake() {
    if (_list) _subscription = _list->OnObjectsCountChanged.Subscribe([this] { OnCountChanged(); });
}

void ProgressText::OnDestroy() {
    _subscription.Reset();
}

void ProgressText::OnCountChanged() {
    if (auto* text = _countText.Get(); text && _list)
        text->SetText(std::to_string(_list->CollectedCount()) + "/" + std::to_string(_list->TotalCount()));
}

}  // namespace game
