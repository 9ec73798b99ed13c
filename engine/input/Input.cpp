#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

Touch* TouchState::FindByFinger(int fingerId) {
    for (auto& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void TouchState::BeginFrame(const std::vector<PointerEvent>& events) {
    // Fingers that ended last frame are gone now; the rest start the frame stationary.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    std::erase_if(platformIds_, [this](auto& p) { return FindByFinger(p.second) == nullptr; });
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    auto smallId = [this](std::int64_t platformId) -> int {
        for (auto& p : platformIds_)
            if (p.first == platformId) return p.second;
        return -1;
    };
    // Events held back last frame come first, in their order.
    std::vector<PointerEvent> pending = std::move(carried_);
    carried_.clear();
    pending.insert(pending.end(), events.begin(), events.end());
    std::vector<std::int64_t> heldFingers;  // once one event of a finger waits, its later ones wait too
    auto hold = [&](const PointerEvent& e) {
        carried_.push_back(e);
        if (std::find(heldFingers.begin(), heldFingers.end(), e.fingerId) == heldFingers.end())
            heldFingers.push_back(e.fingerId);
    };
    for (const auto& e : pending) {
        if (std::find(heldFingers.begin(), heldFingers.end(), e.fingerId) != heldFingers.end()) {
            carried_.push_back(e);
            continue;
        }
        int id = smallId(e.fingerId);
        Touch* t = id >= 0 ? FindByFinger(id) : nullptr;
        bool endedNow = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
        switch (e.type) {
            case PointerEvent::Type::Down: {
                if (endedNow) {
                    hold(e);  // down again in the frame it lifted: a new touch next frame
                    break;
                }
                if (t) break;  // already down
                int next = 0;
                while (FindByFinger(next)) ++next;
                platformIds_.push_back({e.fingerId, next});
                Touch touch;
                touch.fingerId = next;
                touch.position = e.position;
                touch.phase = TouchPhase::Began;
                touches_.push_back(touch);
                break;
            }
            case PointerEvent::Type::Move: {
                if (!t || endedNow) break;
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                break;
            }
            case PointerEvent::Type::Up:
            case PointerEvent::Type::Cancel: {
                if (!t || endedNow) break;
                if (t->phase == TouchPhase::Began) {
                    hold(e);  // lifted in the frame it landed: report the press first
                    break;
                }
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = e.type == PointerEvent::Type::Up ? TouchPhase::Ended : TouchPhase::Canceled;
                break;
            }
        }
    }
    for (auto& t : touches_)
        if (t.phase == TouchPhase::Stationary && t.deltaPosition.SqrMagnitude() > 0)
            t.phase = TouchPhase::Moved;
}

int Input::touchCount() {
    return static_cast<int>(Engine::Current().touches().touches().size());
}
const Touch& Input::GetTouch(int index) {
    return Engine::Current().touches().touches().at(index);
}
const std::vector<Touch>& Input::touches() {
    return Engine::Current().touches().touches();
}
Vec2 Input::mousePosition() {
    return Engine::Current().platform().MousePosition();
}

}  // namespace engine
