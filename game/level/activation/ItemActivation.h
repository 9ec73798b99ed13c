#pragma once
#include <unordered_map>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/IDisposable.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "game/level/activation/Segment.h"
#include "game/level/items/LevelCollectables.h"

namespace game {

class CollectableObject;
class CollectableObjectsList;

// Decides which hidden objects are on the field: a first bunch at level start, then one replacement per
// pick, taken from a cell whose candidates the camera does not show. Caps: most objects on the field,
// most per cell. When the field runs empty and every candidate is in view, one retry a second later
// places objects even in view.
class ItemActivation : public engine::IDisposable {
  public:
    static constexpr int MAX_ADD_ITEM_ATTEMPTS_COUNT = 1;
    static constexpr float AWAIT_SEC = 1.0f;

    ItemActivation() = default;
    explicit ItemActivation(CollectableObjectsList* collectableObjectsList)
        : _collectableObjectsList(collectableObjectsList) {}
    ~ItemActivation() override;
    ItemActivation(const ItemActivation&) = delete;
    ItemActivation& operator=(const ItemActivation&) = delete;

    // Injection method (the container default-constructs services).
    void Construct(CollectableObjectsList& collectableObjectsList) {
        _collectableObjectsList = &collectableObjectsList;
    }

    void Initialize(int maxCount, float minCountSegment, int maxCountAtSegment,
                    const std::vector<SegmentPtr>& segments, LevelCollectablesPtr collectables);
    // The replacement check, on demand.
    void Activate() { CheckAddItems(); }
    void Dispose() override;

    // A cell with candidates: its index in the working list and the objects that may be placed.
    struct Candidates {
        int index;
        std::vector<CollectableObject*> objects;
    };
    // Cells that may take an object now, in list order; with dependOnCamera only objects out of view.
    // Fills the first entries of `out` (its buffers are reused across calls) and returns how many.
    int GetPossibleSegments(std::vector<Candidates>& out, bool dependOnCamera);
    // Places objects while there are candidates and room; whether the first look found any.
    bool AddBunch(bool dependOnCamera);
    bool IsInView(const CollectableObject& obj) const;

    bool IsRetryPending() const { return retryPending_; }
    int RetriesStarted() const { return retriesStarted_; }
    const std::vector<SegmentPtr>& Segments() const { return _activeSegments; }
    // The camera used for the view test (the main camera at initialisation; tests may set another).
    void SetCamera(engine::Camera* camera) { _camera.Reset(camera); }

  private:
    void OnObjectCollected(CollectableObject* obj);
    void CheckAddItems();
    // Places one object from the first `count` candidate cells; returns how many cells still have candidates.
    int PlaceOne(std::vector<Candidates>& candidates, int count);
    bool PlaceWhileRoom(int count);
    engine::Task<> DelayedRetry();

    std::vector<SegmentPtr> _segments;
    std::vector<SegmentPtr> _activeSegments;
    engine::Ref<engine::Camera> _camera;
    int _maxCount = 0;
    float _minCountSegment = 0;
    int _maxCountAtSegment = 0;
    CollectableObjectsList* _collectableObjectsList = nullptr;
    LevelCollectablesPtr _collectables;
    engine::CancellationTokenSource _source = nullptr;
    engine::Subscription collectedSub_;
    std::vector<Candidates> scratch_;
    std::vector<CollectableObject*> shuffled_;
    std::unordered_map<const CollectableObject*, Segment*> cellOf_;
    bool retryPending_ = false;
    int retriesStarted_ = 0;
};

}  // namespace game
