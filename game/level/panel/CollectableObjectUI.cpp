#include "game/level/panel/CollectableObjectUI.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "game/level/items/CollectableItemData.h"

namespace game {

CollectableObjectUI::CollectableObjectUI(const CollectableObjectUI& other)
    : engine::Component(other),
      _icon(other._icon),
      _completed(other._completed),
      _countText(other._countText),
      _mark(other._mark),
      _back(other._back) {}

void CollectableObjectUI::OnCloned(const engine::CloneMap& map) {
    _icon.Remap(map);
    _countText.Remap(map);
    _mark.Remap(map);
    _back.Remap(map);
}

engine::SpritePtr CollectableObjectUI::Sprite() const {
    return _icon ? _icon->sprite() : nullptr;
}

void CollectableObjectUI::Setup(engine::SpritePtr sprite, CollectableItemData* item) {
    if (auto* icon = _icon.Get()) icon->SetSprite(std::move(sprite));
    _targetItem = item;
    _countSubscription.Reset();
    _collectedSubscription.Reset();
    if (!_back) _back.Reset(gameObject().GetComponent<engine::Image>());
    if (!item) return;
    _countSubscription = item->OnCountChanged.Subscribe([this](int c, int t) { OnCountChanged(c, t); });
    _collectedSubscription = item->OnItemsCollected.Subscribe([this] { OnItemsCollected(); });
    OnCountChanged(item->CollectedCount(), item->TargetCount);
}

void CollectableObjectUI::OnCountChanged(int collected, int target) {
    if (auto* text = _countText.Get())
        text->SetText(std::to_string(collected) + "/" + std::to_string(target));
    if (collected >= target) OnItemsCollected();
}

void CollectableObjectUI::OnItemsCollected() {
    if (auto* text = _countText.Get()) text->SetText("");
    if (auto* mark = _mark.Get()) mark->gameObject().SetActive(true);
    if (auto* back = _back.Get(); back && _completed) back->SetSprite(_completed);
    _shownCompleted = true;
    onCompleted.Raise(this);
}

void CollectableObjectUI::OnDestroy() {
    _countSubscription.Reset();
    _collectedSubscription.Reset();
}

}  // namespace game
