#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace game {

// One currency as configured in config/Currencies.json. `icon` names an interface picture.
struct CurrencyDefinition {
    std::string id;
    bool isInfinite = true;
    int maxCount = 0;
    std::string icon;
    engine::Color textColor = engine::Color::White();
    std::string displayName;
};

// config/Currencies.json: every currency, the soft currency the counters show and boosters cost,
// and the ticket currency that rewarded-video buttons may spend instead of a video.
struct CurrencyConfig {
    std::vector<CurrencyDefinition> currencies;
    std::string softCurrency;
    std::string ticketCurrency;  // empty: no tickets
    const CurrencyDefinition* Find(const std::string& id) const {
        for (auto& c : currencies)
            if (c.id == id) return &c;
        return nullptr;
    }
};

}  // namespace game
