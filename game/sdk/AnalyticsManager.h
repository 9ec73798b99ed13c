#pragma once
#include <string>

namespace game {

// Progression reports of one level number.
class ILevel {
  public:
    virtual ~ILevel() = default;
    virtual void ProgressionStart() = 0;
    virtual void ProgressionComplete() = 0;
    virtual void ProgressionFailed() = 0;
};

// The publisher SDK's analytics backend. Never fails to the caller.
class AnalyticsManager {
  public:
    virtual ~AnalyticsManager() = default;
    // Valid until the manager goes.
    virtual ILevel& GetLevel(int levelNumber) = 0;
    virtual void CustomEvent(const std::string& eventName, float eventValue) = 0;
};

}  // namespace game
