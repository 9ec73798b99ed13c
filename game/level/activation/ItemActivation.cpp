#include "game/level/activation/ItemActivation.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"
#include "game/level/items/CollectableObject.h"
#include "game/level/items/CollectableObjectsList.h"
#include "game/support/CollectionExtension.h"
#include "game/support/Random.h"

namespace game {

ItemActivation::~ItemActivation() {
    Dispose();
}

void ItemActivation::Initialize(int maxCount, float minCountSegment, int maxCountAtSegment,
                                const std::vector<SegmentPtr>& segments, LevelCollectablesPtr collectables) {
    _maxCount = maxCount;
    _minCountSegment = minCountSegment;
    _maxCountAtSegment = maxCountAtSegment;
    _segments = segments;
    _collectables = std::move(collectables);
    _activeSegments.clear();
    for (auto& s : _segments)
        if (s) _activeSegments.push_back(s);
    _camera.Reset(engine::Camera::main());
    // Which cell each object lies in (the first one listing it), so a pick finds its cell at once.
    cellOf_.clear();
    for (auto& cell : _activeSegments)
        for (auto& ref : cell->List)
            if (CollectableObject* obj = ref.Get()) cellOf_.emplace(obj, cell.get());
    collectedSub_.Reset();
    if (_collectableObjectsList)
        collectedSub_ = _collectableObjectsList->OnObjectCollected.Subscribe(
            [this](CollectableObject* obj) { OnObjectCollected(obj); });
    // Everything starts hidden; saved picks are marked on the way.
    for (auto& cell : _activeSegments)
        for (auto& ref : cell->List)
            if (CollectableObject* obj = ref.Get()) {
                obj->CheckSaves();
                obj->gameObject().SetActive(false);
            }
    AddBunch(false);
}

void ItemActivation::Dispose() {
    collectedSub_.Reset();
    if (_source) {
        _source.Cancel();
        _source.Dispose();
        _source = nullptr;
    }
    retryPending_ = false;
}

bool ItemActivation::IsInView(const CollectableObject& obj) const {
    engine::Camera* cam = _camera.Get();
    if (!cam) return false;
    engine::Vec3 v = cam->WorldToViewportPoint(obj.transform().position());
    return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1;
}

int ItemActivation::GetPossibleSegments(std::vector<Candidates>& out, bool dependOnCamera) {
    int count = 0;
    for (std::size_t k = 0; k < _activeSegments.size(); ++k) {
        Segment& cell = *_activeSegments[k];
        int listCount = static_cast<int>(cell.List.size());
        if (listCount == 0) continue;
        bool eligible = _minCountSegment <= static_cast<float>(listCount) || cell.ActiveCount != listCount;
        if (!eligible || cell.ActiveCount >= _maxCountAtSegment) continue;
        if (static_cast<std::size_t>(count) == out.size()) out.push_back({});
        Candidates& c = out[static_cast<std::size_t>(count)];
        c.index = static_cast<int>(k);
        c.objects.clear();
        for (auto& ref : cell.List) {
            CollectableObject* obj = ref.Get();
            if (!obj || obj->IsPicked() || obj->gameObject().activeSelf()) continue;
            if (dependOnCamera && IsInView(*obj)) continue;
            c.objects.push_back(obj);
        }
        if (!c.objects.empty()) ++count;
    }
    return count;
}

int ItemActivation::PlaceOne(std::vector<Candidates>& candidates, int count) {
    auto r = static_cast<std::size_t>(Random::Game().Range(0, count));
    Candidates& chosen = candidates[r];
    // The first of a shuffled copy of the cell's candidates.
    shuffled_ = chosen.objects;
    CollectionExtension::Shuffle(shuffled_);
    CollectableObject* obj = shuffled_.front();
    _collectableObjectsList->CurrentActive.emplace_back(obj);
    Segment& cell = *_activeSegments[static_cast<std::size_t>(chosen.index)];
    cell.Activate(obj);
    // Only this cell changed: update its entry instead of scanning every cell again. The result is what
    // a new scan would give (the placed object is active now; the cell may have reached its limit).
    chosen.objects.erase(std::find(chosen.objects.begin(), chosen.objects.end(), obj));
    int listCount = static_cast<int>(cell.List.size());
    bool eligible = _minCountSegment <= static_cast<float>(listCount) || cell.ActiveCount != listCount;
    if (eligible && cell.ActiveCount < _maxCountAtSegment && !chosen.objects.empty()) return count;
    std::rotate(candidates.begin() + static_cast<std::ptrdiff_t>(r),
                candidates.begin() + static_cast<std::ptrdiff_t>(r) + 1, candidates.begin() + count);
    return count - 1;
}

bool ItemActivation::PlaceWhileRoom(int count) {
    bool found = count > 0;
    while (count > 0 && static_cast<int>(_collectableObjectsList->CurrentActive.size()) < _maxCount)
        count = PlaceOne(scratch_, count);
    return found;
}

bool ItemActivation::AddBunch(bool dependOnCamera) {
    if (!_collectableObjectsList) return false;
    return PlaceWhileRoom(GetPossibleSegments(scratch_, dependOnCamera));
}

void ItemActivation::OnObjectCollected(CollectableObject* obj) {
    // An object that lies in no active cell (its cell was switched off, or a booster brought it) has
    // nothing to give back; the rest of the pick goes on.
    auto it = cellOf_.find(obj);
    if (it != cellOf_.end()) {
        it->second->Remove(obj);
        cellOf_.erase(it);
    }
    CheckAddItems();
}

void ItemActivation::CheckAddItems() {
    if (!_collectableObjectsList) return;
    int count = GetPossibleSegments(scratch_, true);
    if (_collectableObjectsList->CollectedCount() == _collectableObjectsList->TotalCount()) return;
    if (count == 0 && _collectableObjectsList->CurrentActive.empty()) DelayedRetry().Forget();
    // The same look as AddBunch(true) would take first: nothing changed since.
    PlaceWhileRoom(count);
}

engine::Task<> ItemActivation::DelayedRetry() {
    if (_source) {
        // Only one retry is ever pending: the older one stops without acting.
        _source.Cancel();
        _source.Dispose();
    }
    engine::CancellationTokenSource source;
    _source = source;
    retryPending_ = true;
    ++retriesStarted_;
    int attempts = 0;
    while (!source.IsCancellationRequested()) {
        co_await engine::Wait::Seconds(AWAIT_SEC, false, source.Token());
        AddBunch(true);
        ++attempts;
        if (!_collectableObjectsList->CurrentActive.empty()) break;
        if (attempts >= MAX_ADD_ITEM_ATTEMPTS_COUNT) {
            AddBunch(false);
            break;
        }
    }
    source.Cancel();
    if (_source == source) {
        retryPending_ = false;
        _source = nullptr;
    }
}

}  // namespace game
