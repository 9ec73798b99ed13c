#pragma once
#include <string>

namespace game::Analytics {

// Facade in front of the SDK's analytics manager; every call is logged first.
class VelmoraAnalytics {
  public:
    static constexpr const char* TAG = "<color=#00FF00>ANALYTICS</color>: ";

    static void CustomEvent(const std::string& eventName, float value);
    static void LevelStarted(int level);
    static void LevelCompleted(int level);
    static void LevelFailed(int level);

    // A number in decimal with at least three digits (7 -> 007, 1234 -> 1234).
    static std::string ThreeDigits(int number);
    // prefix + ":Theme" + theme number + " Level" + level number, e.g. "Level Start:Theme001 Level005".
    static std::string LevelEventName(const std::string& prefix, int themeNumber, int levelNumber);
};

}  // namespace game::Analytics

namespace game {
using Analytics::VelmoraAnalytics;
}
