#include "game/analytics/VelmoraAnalytics.h"

#include <cstdio>
#include <sstream>

#include "engine/core/Log.h"
#include "game/sdk/VelmoraSDK.h"

namespace game::Analytics {

namespace {
// The number as the "{1}" of a format: shortest round-trip text of the float (0 -> 0, 0.5 -> 0.5).
std::string FormatValue(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}
}  // namespace

std::string VelmoraAnalytics::ThreeDigits(int number) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%03d", number);
    return buffer;
}

std::string VelmoraAnalytics::LevelEventName(const std::string& prefix, int themeNumber, int levelNumber) {
    return prefix + ":Theme" + ThreeDigits(themeNumber) + " Level" + ThreeDigits(levelNumber);
}

void VelmoraAnalytics::CustomEvent(const std::string& eventName, float value) {
    engine::Log::Info(std::string(TAG) + eventName + ". Value: " + FormatValue(value));
    VelmoraSDK::Analytics().CustomEvent(eventName, value);
}

void VelmoraAnalytics::LevelStarted(int level) {
    engine::Log::Info(std::string(TAG) + "Level" + ThreeDigits(level) + " Started");
    VelmoraSDK::Analytics().GetLevel(level).ProgressionStart();
}

void VelmoraAnalytics::LevelCompleted(int level) {
    engine::Log::Info(std::string(TAG) + "Level" + ThreeDigits(level) + " Completed");
    VelmoraSDK::Analytics().GetLevel(level).ProgressionComplete();
}

void VelmoraAnalytics::LevelFailed(int level) {
    engine::Log::Info(std::string(TAG) + "Level" + ThreeDigits(level) + " Failed");
    VelmoraSDK::Analytics().GetLevel(level).ProgressionFailed();
}

}  // namespace game::Analytics
