#pragma once

namespace engine {

// A service that releases what it holds (unsubscribes, stops timers) when its container ends.
class IDisposable {
  public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

}  // namespace engine
