#include "game/support/TextFormatter.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/FloatChars.h"

namespace game {

namespace {
// The value rounded half away from zero at `decimals`, with at least `intDigits` integer digits. The
// rounding works on the shortest decimal text of the float: 1.005f is stored as 1.00499..., and the
// player expects the 1.005 they would write to give 1.01.
std::string Fixed(float value, int decimals, int intDigits) {
    char buffer[64];
    auto [end, error] =
        engine::FloatToChars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    if (error != std::errc()) return "0";
    std::string text(buffer, end);
    std::size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    fraction.resize(static_cast<std::size_t>(decimals) + 1, '0');
    bool up = fraction.back() >= '5';
    fraction.pop_back();

    std::string digits = whole + fraction;
    if (up) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    whole = digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
    fraction = digits.substr(whole.size());
    if (whole.size() < static_cast<std::size_t>(intDigits))
        whole.insert(0, static_cast<std::size_t>(intDigits) - whole.size(), '0');
    std::string out = value < 0 ? "-" + whole : whole;
    if (decimals > 0) out += "." + fraction;
    return out;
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
