#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/platform/IPlatform.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;    // small id, reused after the finger lifts
    Vec2 position;       // screen pixels, origin lower-left
    Vec2 deltaPosition;  // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
    bool startedOverUi = false;  // set by the interface when it took the touch's press
};

// Touch state of the current frame, built from the platform's pointer events. A finger that lifted
// is reported once more with phase Ended, then dropped. A finger changes phase at most once a frame:
// one that goes down and up within a single poll is Began this frame and Ended the next, so a quick
// tap is never lost; its later events wait for the next frame too.
class TouchState {
  public:
    void BeginFrame(const std::vector<PointerEvent>& events);
    const std::vector<Touch>& touches() const { return touches_; }
    Touch* FindByFinger(int fingerId);
    void Clear() {
        touches_.clear();
        platformIds_.clear();
        carried_.clear();
    }

  private:
    std::vector<Touch> touches_;
    std::vector<std::pair<std::int64_t, int>> platformIds_;  // platform id -> small finger id
    std::vector<PointerEvent> carried_;                      // events held back for the next frame
};

// Read access for components: the current frame's touches and the mouse.
class Input {
  public:
    static int touchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();
    static Vec2 mousePosition();
};

}  // namespace engine
