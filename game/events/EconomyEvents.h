#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"

namespace game {

class BoostersHandler;
class ICurrencySystem;

// Reports the economy to the --events stream: `currency_changed {currency, amount, delta}` after
// every change of an amount, `booster_changed {booster, count}` after every change of a count. Lives
// while the app runs (GameApp owns it).
class EconomyEvents {
  public:
    EconomyEvents(ICurrencySystem& currencies, BoostersHandler& boosters);

  private:
    std::unordered_map<std::string, std::int32_t> _last;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace game
