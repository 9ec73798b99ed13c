#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

Time& Time::Get() {
    static Time t;
    return t;
}

void Time::Advance(double realElapsed, double realNow) {
    auto& t = Get();
    float d = static_cast<float>(std::clamp(realElapsed, 0.0, static_cast<double>(MAX_DELTA)));
    t.unscaledDelta_ = d;
    t.delta_ = d * t.timeScale_;
    t.unscaledTime_ += d;
    t.time_ += t.delta_;
    t.realtime_ = realNow;
    ++t.frame_;
}

void Time::Reset() {
    Get() = Time{};
}

}  // namespace engine
