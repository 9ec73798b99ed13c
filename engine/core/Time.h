#pragma once
#include <cstdint>

namespace engine {

// One clock per frame, advanced by the engine at the start of each frame.
class Time {
  public:
    // A frame longer than this (a pause, a breakpoint, a minimised window) counts as this long.
    static constexpr float MAX_DELTA = 0.1f;

    static float deltaTime() { return Get().delta_; }
    static float unscaledDeltaTime() { return Get().unscaledDelta_; }
    static float time() { return static_cast<float>(Get().time_); }
    static float unscaledTime() { return static_cast<float>(Get().unscaledTime_); }
    static double realtimeSinceStartup() { return Get().realtime_; }
    static float timeScale() { return Get().timeScale_; }
    static void SetTimeScale(float scale) { Get().timeScale_ = scale < 0 ? 0 : scale; }
    static std::int64_t frameCount() { return Get().frame_; }

    // Engine-only: advances by a real elapsed time.
    static void Advance(double realElapsed, double realNow);
    static void Reset();

  private:
    static Time& Get();
    float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1;
    double time_ = 0, unscaledTime_ = 0, realtime_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace engine
