#include "game/support/TextFormatter.h"

#include <cmath>
#include <cstdio>

namespace game {

namespace {
// value rounded half away from zero at `decimals`, at least `intDigits` integer digits.
std::string Fixed(double value, int decimals, int intDigits) {
    double scale = std::pow(10.0, decimals);
    double rounded = std::floor(std::fabs(value) * scale + 0.5) / scale;
    if (value < 0) rounded = -rounded;
    char buffer[64];
    int width = intDigits + (decimals > 0 ? decimals + 1 : 0);
    std::snprintf(buffer, sizeof buffer, "%0*.*f", width, decimals, rounded);
    return buffer;
}
}  // namespace

const std::vector<std::pair<float, std::string>>& TextFormatter::Suffixes() {
    static const std::vector<std::pair<float, std::string>> suffixes = {
        {1000.0f, "K"}, {1000000.0f, "M"}, {1e9f, "B"},  {1e12f, "T"}, {1e15f, "q"}, {1e18f, "Q"},
        {1e21f, "s"},   {1e24f, "S"},      {1e27f, "O"}, {1e30f, "N"}, {1e33f, "D"}, {1e36f, "U"},
    };
    return suffixes;
}

std::string TextFormatter::FormatNumber(float number) {
    if (std::isnan(number)) return "0";
    const std::pair<float, std::string>* chosen = nullptr;
    for (const auto& row : Suffixes()) {
        if (row.first > number) break;
        chosen = &row;
    }
    if (!chosen) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f", std::floor(static_cast<double>(number)));
        return buffer;
    }
    float quotient = number / chosen->first;  // in 32-bit float, as the table is
    if (std::isinf(quotient)) return "0" + chosen->second;
    if (quotient < 10.0f) return Fixed(quotient, 2, 1) + chosen->second;
    if (quotient < 100.0f) return Fixed(quotient, 1, 2) + chosen->second;
    return Fixed(quotient, 0, 3) + chosen->second;
}

}  // namespace game
