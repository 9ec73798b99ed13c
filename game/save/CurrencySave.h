#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/save/SaveableData.h"
#include "game/save/StringIntMap.h"

namespace game {

// Saved amounts of every currency, by currency id. Not a SaveableData, but carries its own hook.
class CurrencySave {
  public:
    static constexpr bool kSaveRecord = true;
    using SaveAction = SaveHook::Action;

    CurrencySave() = default;
    explicit CurrencySave(SaveAction saveAction) : _saveAction(std::move(saveAction)) {}

    StringIntMap CurrencyAmounts;

    // The stored amount; an id without an entry gets one with 0 first (without saving).
    std::int32_t GetValue(std::string_view id) { return CurrencyAmounts[id]; }
    // Inserts or overwrites the entry, then saves.
    void UpdateCount(std::string_view id, std::int32_t amount) {
        CurrencyAmounts.Set(id, amount);
        Save();
    }

    void Save() const { _saveAction(); }
    bool HasSaveAction() const { return static_cast<bool>(_saveAction); }
    void SetSaveAction(SaveAction saveAction) { _saveAction.Set(std::move(saveAction)); }

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor&& visit) {
        visit("CurrencyAmounts", self.CurrencyAmounts);
    }

  private:
    SaveHook _saveAction;
};

}  // namespace game
