#pragma once
#include <cstddef>
#include <vector>

namespace game {

// An array indexed by an enumeration's integer value (configured content fills it). No range check
// beyond the array's own.
template <typename TValue, typename TEnum>
struct EnumedArray {
    std::vector<TValue> _array;

    TValue& GetValue(TEnum enumValue) { return _array.at(static_cast<std::size_t>(enumValue)); }
    const TValue& GetValue(TEnum enumValue) const { return _array.at(static_cast<std::size_t>(enumValue)); }
    int Length() const { return static_cast<int>(_array.size()); }
};

}  // namespace game
