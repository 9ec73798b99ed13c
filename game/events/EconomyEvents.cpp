/*
 * Turns booster and currency changes into game events. The constructor subscribes to the boosters
 * and to each currency registered at that moment, and the stored subscriptions keep the callbacks
 * connected.
 */
#include "game/events/EconomyEvents.h"

#include "game/boosters/BoostersHandler.h"
#include "game/currency/ICurrencySystem.h"
#include "game/events/GameEvents.h"

namespace game {

EconomyEvents::EconomyEvents(ICurrencySystem& currencies, BoostersHandler& boosters) {
    _subscriptions.push_back(boosters.OnCountChanged.Subscribe([&boosters](const std::string& id) {
        GameEvents::Emit("booster_changed", {{"booster", id}, {"count", boosters.GetBoostCount(id)}});
    }));
    for (auto& [id, currency] : currencies.Currencies()) {
        Currency* c = currency.get();
        // Recorded before subscribing, so the first delta counts from the amount held now: 100
        // falling to 70 reports -30.
        _last[id] = c->Value();
        _subscriptions.push_back(c->OnValueChanged.Subscribe([this, c] {
            std::int32_t& last = _last[c->Id()];
            // Widened first, as the difference of two 32-bit amounts may not fit in 32 bits.
            std::int64_t delta = std::int64_t{c->Value()} - last;
            last = c->Value();
            GameEvents::Emit("currency_changed",
                             {{"currency", c->Id()}, {"amount", c->Value()}, {"delta", delta}});
        }));
    }
}

}  // namespace game
