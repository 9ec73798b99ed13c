#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/IAudio.h"
#include "engine/core/Math.h"
#include "engine/platform/IHaptics.h"
#include "engine/render/IRenderer.h"

namespace engine {

class IPointerInjector;

// A raw pointer report from the platform: a finger (or the mouse as finger) going down, moving, lifting.
struct PointerEvent {
    enum class Type { Down, Move, Up, Cancel };
    Type type;
    std::int64_t fingerId;
    Vec2 position;  // screen pixels, origin lower-left, y up
};

// The window (or its absence), input, clock, rendering, audio and haptics of one backend.
class IPlatform {
  public:
    virtual ~IPlatform() = default;
    // Collects pointer events since the last call; false once the user asked to quit.
    virtual bool PollEvents(std::vector<PointerEvent>& out) = 0;
    // Seconds since some fixed start (real time).
    virtual double Now() = 0;
    // Headless backends step a fixed delta; real ones answer nothing and the engine measures.
    virtual std::optional<float> FixedDelta() const { return std::nullopt; }
    virtual Vec2 ScreenSize() const = 0;
    // Pixels per point: 1 on a desktop monitor, 2-3 on phones.
    virtual float Density() const { return 1.0f; }
    // Area free of notches and rounded corners, in screen pixels (y up).
    virtual Rect SafeArea() const { return {0, 0, ScreenSize().x, ScreenSize().y}; }
    virtual Vec2 MousePosition() const { return {}; }
    virtual int RefreshRate() const { return 60; }
    // Asks for another screen size in pixels (a desktop window's size; tests and bots). The size read
    // back changes once the backend reports it: at once headless, after the window's resize event in a
    // window. Phones ignore it.
    virtual void RequestScreenSize(Vec2 size) {}
    // Whether frames are drawn at all (headless runs draw only when a picture is asked for).
    virtual bool DrawsEveryFrame() const { return true; }
    // Whether the device can reach the internet now (adverts need it). Backends without a way to
    // tell answer true.
    virtual bool InternetReachable() const { return true; }
    // Paces the loop to the display (or does nothing headless).
    virtual void WaitForNextFrame(int targetFrameRate) {}

    // Where pointers that are not the device's go in (bots, replays); they arrive at the next poll.
    virtual IPointerInjector& Pointers() = 0;

    virtual IRenderer& Renderer() = 0;
    virtual IAudio& Audio() = 0;
    virtual IHaptics& Haptics() = 0;
};

}  // namespace engine
