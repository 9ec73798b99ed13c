#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/IPlatform.h"

namespace engine {

// Pointers that do not come from the device: the bot's touches, a recorded session played back,
// scripted tests. An injected event reaches the engine at the next frame's poll, after the device's
// own, and from there goes the way a finger's does (touch state, interface, presses on colliders).
// Finger ids are the injector's own; two held at once make a pinch. Every backend has one
// (IPlatform::Pointers()), so whoever injects never needs to know which backend runs.
class IPointerInjector {
  public:
    virtual ~IPointerInjector() = default;

    // The one entry point: everything below comes through here, so a recorder or a filter wraps this.
    virtual void Inject(const PointerEvent& event) = 0;

    void PointerDown(std::int64_t finger, Vec2 screen) { Inject({PointerEvent::Type::Down, finger, screen}); }
    void PointerMove(std::int64_t finger, Vec2 screen) { Inject({PointerEvent::Type::Move, finger, screen}); }
    void PointerUp(std::int64_t finger, Vec2 screen) { Inject({PointerEvent::Type::Up, finger, screen}); }
};

// The injected events since the last poll, in the order they came; a backend appends them to what its
// device reported.
class PointerQueue : public IPointerInjector {
  public:
    void Inject(const PointerEvent& event) override { events_.push_back(event); }
    // Appends and forgets the queued events; `fingerOffset` moves their ids clear of the device's.
    void MoveInto(std::vector<PointerEvent>& out, std::int64_t fingerOffset = 0) {
        for (PointerEvent e : events_) {
            e.fingerId += fingerOffset;
            out.push_back(e);
        }
        events_.clear();
    }
    bool Empty() const { return events_.empty(); }

  private:
    std::vector<PointerEvent> events_;
};

}  // namespace engine
