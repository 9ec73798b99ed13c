#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"

namespace game {

class ICurrencySystem;

// Reports the economy to the --events stream: `currency_changed {currency, amount, delta}` after
// every change of an amount. Lives while the app runs (GameApp owns it).
class EconomyEvents {
  public:
    explicit EconomyEvents(ICurrencySystem& currencies);

  private:
    std::unordered_map<std::string, std::int32_t> _last;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace game
