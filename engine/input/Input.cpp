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
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [](const Touch& t) {
                                      return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                  }),
                   touches_.end());
    platformIds_.erase(std::remove_if(platformIds_.begin(), platformIds_.end(),
                                      [this](auto& p) { return FindByFinger(p.second) == nullptr; }),
                       platformIds_.end());
    std::vector<Vec2> startPositions;
    for (auto& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    auto smallId = [this](std::int64_t platformId) -> int {
        for (auto& p : platformIds_)
            if (p.first == platformId) return p.second;
        return -1;
    };
    for (const auto& e : events) {
        int id = smallId(e.fingerId);
        switch (e.type) {
            case PointerEvent::Type::Down: {
                if (id >= 0) break;  // already down
                int next = 0;
                while (FindByFinger(next)) ++next;
                platformIds_.push_back({e.fingerId, next});
                Touch t;
                t.fingerId = next;
                t.position = e.position;
                t.phase = TouchPhase::Began;
                touches_.push_back(t);
                break;
            }
            case PointerEvent::Type::Move: {
                Touch* t = id >= 0 ? FindByFinger(id) : nullptr;
                if (!t) break;
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                break;
            }
            case PointerEvent::Type::Up:
            case PointerEvent::Type::Cancel: {
                Touch* t = id >= 0 ? FindByFinger(id) : nullptr;
                if (!t) break;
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
