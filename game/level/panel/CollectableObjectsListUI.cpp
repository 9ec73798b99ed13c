#include "game/level/panel/CollectableObjectsListUI.h"

#include <algorithm>

#include "engine/async/LifetimeTokens.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/level/items/CollectableObjectsList.h"
#include "game/level/panel/CollectableMoveHandler.h"
#include "game/level/panel/CollectableObjectUI.h"

namespace game {

namespace {
engine::Vec2 ScreenPoint(const engine::RectTransform& rect) {
    engine::Vec3 p = rect.transform().position();
    return {p.x, p.y};
}
}  // namespace

CollectableObjectsListUI::CollectableObjectsListUI(const CollectableObjectsListUI& other)
    : engine::Component(other),
      _scrollSpeed(other._scrollSpeed),
      _scroll(other._scroll),
      _itemsParent(other._itemsParent),
      _slotTemplate(other._slotTemplate) {}

void CollectableObjectsListUI::OnCloned(const engine::CloneMap& map) {
    _scroll.Remap(map);
    _itemsParent.Remap(map);
    _slotTemplate.Remap(map);
}

void CollectableObjectsListUI::Construct(CollectableObjectsList& objectsList, CollectableMoveHandler& handler,
                                         engine::DiContainer& instantiator) {
    _objectsList = &objectsList;
    _handler = &handler;
    _instantiator = &instantiator;
}

void CollectableObjectsListUI::Start() {
    Build();
}

void CollectableObjectsListUI::Build() {
    if (_handler) _handler->Interface.Reset(this);
    engine::RectTransform* parent = _itemsParent.Get();
    CollectableObjectUI* slotTemplate = _slotTemplate.Get();
    if (!_objectsList || !parent || !slotTemplate) {
        engine::Log::Error(gameObject().name +
                           ": the item panel lacks its registry, slot parent or slot template");
        return;
    }

    // Slots left from an earlier build (or placed in the content) make way for the real ones.
    for (auto& child : parent->gameObject().children()) {
        if (!child->GetComponent<CollectableObjectUI>() || child.get() == &slotTemplate->gameObject())
            continue;
        child->SetActive(false);
        engine::SceneObject::Destroy(child.get());
    }
    _items.clear();

    for (const auto& entry : _objectsList->ItemsList()) {
        CollectableObjectUI* slot = nullptr;
        if (_instantiator) {
            slot = _instantiator->InstantiateComponent(*slotTemplate, &parent->gameObject());
        } else if (engine::SceneObject* copy =
                       engine::SceneObject::Instantiate(slotTemplate->gameObject(), &parent->gameObject())) {
            slot = copy->GetComponent<CollectableObjectUI>();
        }
        if (!slot) continue;
        slot->gameObject().name = "Slot " + (entry.Icon ? entry.Icon->name : std::string());
        slot->gameObject().SetActive(true);
        _items.push_back(slot);
        slot->Setup(entry.Icon, entry.Data.get());
    }

    for (CollectableObjectUI* slot : _items) {
        CollectableItemData* item = slot->TargetItem();
        if (item && !item->IsTargetCountAchieved()) {
            _reorderSubscriptions.push_back(
                slot->onCompleted.Subscribe([this](CollectableObjectUI* s) { OnSlotCompleted(s); }));
        } else {
            slot->transform().SetAsLastSibling();
            RebuildLayout();
        }
    }
    RebuildLayout();
}

void CollectableObjectsListUI::OnDestroy() {
    _reorderSubscriptions.clear();
    if (_handler && _handler->Interface == this) _handler->Interface.Reset();
}

void CollectableObjectsListUI::RebuildLayout() {
    if (engine::RectTransform* parent = _itemsParent.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
}

void CollectableObjectsListUI::OnSlotCompleted(CollectableObjectUI* slot) {
    _isReorder = false;
    Reorder(engine::Ref<CollectableObjectUI>(slot), engine::GetCancellationTokenOnDestroy(*this)).Forget();
}

engine::Task<> CollectableObjectsListUI::Reorder(engine::Ref<CollectableObjectUI> slot,
                                                 engine::CancellationToken token) {
    ++_waitingReorders;
    co_await engine::Wait::Seconds(REORDER_DELAY, false, token);
    // The move shifts this slot and every one after it; a flight follows its slot every frame, so it
    // would jump with it. The move waits until those flights have landed.
    co_await engine::Wait::Until([&] { return !slot || !FlightAimsAtOrAfter(*slot); }, token);
    --_waitingReorders;
    CollectableObjectUI* s = slot.Get();
    if (!s) co_return;
    // Only a running focus scrolls back; a flag left over would cut the next focus short.
    if (IsScrolling()) _isReorder = true;
    s->transform().SetAsLastSibling();
    RebuildLayout();
}

bool CollectableObjectsListUI::FlightAimsAtOrAfter(const CollectableObjectUI& slot) const {
    if (!_handler) return false;
    int first = slot.transform().GetSiblingIndex();
    for (const CollectableObjectUI* s : _items)
        if (s && s->transform().GetSiblingIndex() >= first && _handler->IsFlightAimingAt(*s)) return true;
    return false;
}

void CollectableObjectsListUI::ShowUIObject(CollectableObjectUI* uiObject, float /*scaleDelay*/) {
    _scrollRoutine = engine::Task<>();  // stops the running focus
    if (!gameObject().activeInHierarchy()) return;
    _scrollRoutine = ScrollRoutine(engine::Ref<CollectableObjectUI>(uiObject),
                                   engine::GetCancellationTokenOnDestroy(*this));
}

engine::Task<> CollectableObjectsListUI::ScrollRoutine(engine::Ref<CollectableObjectUI> slot,
                                                       engine::CancellationToken token) {
    engine::ScrollRect* scroll = _scroll.Get();
    if (!slot || !scroll) co_return;
    engine::RectTransform* view = engine::RectTransform::Of(*scroll);
    engine::RectTransform* slotRect = engine::RectTransform::Of(*slot.Get());
    if (!view || !slotRect) co_return;

    engine::Vec2 viewPoint = ScreenPoint(*view);
    engine::Vec2 slotPoint = ScreenPoint(*slotRect);
    const float start = engine::Time::time();
    auto elapsed = [start] { return engine::Time::time() - start; };

    for (;;) {
        // The slot or the scroll view may be destroyed while we wait.
        if (!slot || !_scroll) co_return;
        if (view->ContainsScreenPoint(slotPoint) || elapsed() >= SCROLL_WINDOW || _isReorder) break;
        slotPoint = ScreenPoint(*slotRect);
        float half = slotRect->worldRect().w * 0.5f;
        float edge = slotPoint.x < viewPoint.x ? slotPoint.x - half : slotPoint.x + half;
        float step = engine::Time::deltaTime() * _scrollSpeed;
        float position = scroll->horizontalNormalizedPosition() + (edge < viewPoint.x ? -step : step);
        // Past either end the row would only spring back.
        scroll->SetHorizontalNormalizedPosition(std::clamp(position, 0.0f, 1.0f));
        co_await engine::Wait::NextFrame(token);
    }

    // A slot about to move to the end (waiting for its flight) still gets its scroll back.
    co_await engine::Wait::Until([&] { return elapsed() >= SCROLL_WINDOW && _waitingReorders == 0; }, token);
    if (!_scroll) co_return;

    if (_isReorder) {
        // A slot moved to the end meanwhile: take the row back to its start.
        // Counted down here: the position read back from the content is not exactly zero.
        float position = scroll->horizontalNormalizedPosition();
        while (position > 0) {
            position = std::max(0.0f, position - engine::Time::deltaTime() * _scrollSpeed);
            scroll->SetHorizontalNormalizedPosition(position);
            _isReorder = false;
            co_await engine::Wait::NextFrame(token);
            if (!_scroll) co_return;
            position = std::min(position, scroll->horizontalNormalizedPosition());
        }
        _isReorder = false;
    }
}

}  // namespace game
