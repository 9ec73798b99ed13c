/*
 * Keeps one Currency per configured id and routes reads, spending and adding to it. The overloads
 * taking CurrencyData reject null, then hand the id to the string overloads, which look it up in
 * the map filled by the constructor. Limits, saving and events are left to Currency itself; this
 * layer adds the lookup and the logged refusals.
 */
#include "game/currency/CurrencySystemLogic.h"

#include "engine/core/Log.h"

namespace game {

CurrencySystemLogic::CurrencySystemLogic(const CurrencyDataList& currencies, Currency::SaveRecord save) {
    for (const auto& data : currencies) {
        if (!data) continue;
        // Tested before the emplace because make_unique would run first in any case, and building
        // a Currency already writes its entry to the save.
        if (_currencies.count(data->Id())) {
            engine::Log::Error("Currency '" + data->Id() + "' is listed twice; the first one is used");
            continue;
        }
        _currencies.emplace(data->Id(), std::make_unique<Currency>(data, save));
    }
}

// The map owns the Currency and nothing is removed from it after construction, so the pointer
// stays valid as long as this system does.
Currency* CurrencySystemLogic::GetCurrency(const std::string& currencyId) {
    auto it = _currencies.find(currencyId);
    return it == _currencies.end() ? nullptr : it->second.get();
}

Currency* CurrencySystemLogic::GetCurrency(const CurrencyData* data) {
    if (!data) {
        engine::Log::Error("No currency data, can`t get currency!");
        return nullptr;
    }
    return GetCurrency(data->Id());
}

// A float holds whole numbers exactly only up to 16,777,216; 16,777,217 comes back as 16,777,216.
// Take Currency::Value() where the exact amount matters.
float CurrencySystemLogic::GetValue(const std::string& currencyId) {
    Currency* c = GetCurrency(currencyId);
    return c ? static_cast<float>(c->Value()) : 0.0f;
}

float CurrencySystemLogic::GetValue(const CurrencyData* data) {
    return data ? GetValue(data->Id()) : 0.0f;
}

// `what` completes the logged sentence: "spend" with the id "gems" gives "Can`t spend gems, no
// such currency!".
Currency* CurrencySystemLogic::Registered(const std::string& currencyId, const char* what) {
    Currency* c = GetCurrency(currencyId);
    if (!c) engine::Log::Error(std::string("Can`t ") + what + " " + currencyId + ", no such currency!");
    return c;
}

bool CurrencySystemLogic::CanSpend(const std::string& currencyId, std::int32_t amount) {
    Currency* c = Registered(currencyId, "check spending of");
    return c && c->CanSpend(amount);
}

bool CurrencySystemLogic::CanSpend(const CurrencyData* data, std::int32_t amount) {
    if (!data) {
        engine::Log::Error("No currency data, can`t check if can spend currency!");
        return false;
    }
    return CanSpend(data->Id(), amount);
}

// False means either an unknown id, which is logged, or too little held, which is not. The amount
// is tested again inside Currency, so no CanSpend call is needed first.
bool CurrencySystemLogic::TrySpend(const std::string& currencyId, std::int32_t amount) {
    Currency* c = Registered(currencyId, "spend");
    return c && c->TrySpend(amount);
}

bool CurrencySystemLogic::TrySpend(const CurrencyData* data, std::int32_t amount) {
    if (!data) {
        engine::Log::Error("No currency data, can`t spend currency!");
        return false;
    }
    return TrySpend(data->Id(), amount);
}

// True does not promise the full amount: with a cap of 100 and 95 held, adding 10 adds 5 and
// returns true. At 100 it returns false without a log.
bool CurrencySystemLogic::Add(const std::string& currencyId, std::int32_t amount) {
    Currency* c = GetCurrency(currencyId);
    if (!c) {
        engine::Log::Error("Cant`t add " + currencyId + ", no such currency!");
        return false;
    }
    return c->Add(amount);
}

bool CurrencySystemLogic::Add(const CurrencyData* data, std::int32_t amount) {
    if (!data) {
        engine::Log::Error("No currency data, can`t add currency!");
        return false;
    }
    return Add(data->Id(), amount);
}

}  // namespace game
