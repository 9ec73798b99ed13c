#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/sdk/AnalyticsManager.h"

namespace game {

// Test double of the analytics backend: records every call in order.
class ScriptedAnalyticsManager : public AnalyticsManager {
  public:
    struct Call {
        std::string name;  // the custom event's name, or "Level<n> Start/Complete/Failed"
        float value = 0;
    };

    ILevel& GetLevel(int levelNumber) override {
        auto& level = levels_[levelNumber];
        if (!level) level = std::make_unique<Level>(*this, levelNumber);
        return *level;
    }
    void CustomEvent(const std::string& eventName, float eventValue) override {
        Calls.push_back({eventName, eventValue});
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& c : Calls) out.push_back(c.name);
        return out;
    }

    std::vector<Call> Calls;

  private:
    class Level : public ILevel {
      public:
        Level(ScriptedAnalyticsManager& owner, int number) : owner_(owner), number_(number) {}
        void ProgressionStart() override { Add("Start"); }
        void ProgressionComplete() override { Add("Complete"); }
        void ProgressionFailed() override { Add("Failed"); }

      private:
        void Add(const char* what) {
            owner_.Calls.push_back({"Level" + std::to_string(number_) + " " + what, 0});
        }
        ScriptedAnalyticsManager& owner_;
        int number_;
    };
    std::map<int, std::unique_ptr<ILevel>> levels_;
};

}  // namespace game
