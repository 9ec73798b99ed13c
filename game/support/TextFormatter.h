#pragma once
#include <string>
#include <utility>
#include <vector>

namespace game {

// Compact numbers for coin counts and rewards: 999, 1.00K, 12.3K, 123K, 2.50M ... up to U (1e36).
class TextFormatter {
  public:
    static std::string ToFormattedString(float value) { return FormatNumber(value); }
    static std::string ToFormattedString(int value) { return FormatNumber(static_cast<float>(value)); }
    // Below 1000 (and for negatives) the floor as a whole number; otherwise the quotient by the largest
    // threshold not above the number, with 2, 1 or 0 decimals, and the suffix.
    static std::string FormatNumber(float number);

    // (threshold, suffix), ascending.
    static const std::vector<std::pair<float, std::string>>& Suffixes();
};

}  // namespace game
