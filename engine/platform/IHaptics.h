#pragma once
#include <string>
#include <vector>

namespace engine {

enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

// Vibration pulses. Desktops have none; the default records what was asked so tests can observe it.
class IHaptics {
  public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticType type) { played.push_back(type); }
    std::vector<HapticType> played;
};

}  // namespace engine
