#include "engine/core/FloatChars.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
#define HOG_FLOAT_TO_CHARS_FALLBACK 1
#endif

namespace engine {
namespace detail {
namespace {

std::to_chars_result Put(char* first, char* last, const std::string& text) {
    if (static_cast<std::size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc()};
}

// The fewest significant digits that read back as `value` (> 0, finite), correctly rounded, and the
// decimal exponent of the first: value ~ d0.d1d2... x 10^exponent.
void ShortestDigits(float value, std::string& digits, int& exponent) {
    char buffer[48];
    for (int precision = 0; precision < 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value || precision == 8) break;
    }
    const char* e = std::strchr(buffer, 'e');
    exponent = std::atoi(e + 1);
    digits.clear();
    for (const char* p = buffer; p < e; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string Fixed(float value, const std::string& digits, int exponent) {
    const int n = static_cast<int>(digits.size());
    if (exponent >= n - 1) {
        // A whole number: its exact value is as short as any text that reads back the same, and closest.
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.0f", static_cast<double>(value));
        return buffer;
    }
    if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    return digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
           digits.substr(static_cast<std::size_t>(exponent) + 1);
}

std::string Scientific(const std::string& digits, int exponent) {
    std::string text = digits.substr(0, 1);
    if (digits.size() > 1) text += "." + digits.substr(1);
    const int e = std::abs(exponent);  // a float's is below 100
    text += exponent < 0 ? "e-" : "e+";
    text += static_cast<char>('0' + e / 10 % 10);
    text += static_cast<char>('0' + e % 10);
    return text;
}

}  // namespace

std::to_chars_result FloatToCharsFallback(char* first, char* last, float value, std::chars_format format,
                                          bool plain) {
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return Put(first, last, sign + "nan");
    if (std::isinf(value)) return Put(first, last, sign + "inf");
    float magnitude = std::fabs(value);
    if (magnitude == 0)
        return Put(first, last, sign + (format == std::chars_format::scientific ? "0e+00" : "0"));
    std::string digits;
    int exponent = 0;
    ShortestDigits(magnitude, digits, exponent);
    std::string fixed = Fixed(magnitude, digits, exponent);
    std::string scientific = Scientific(digits, exponent);
    std::string text;
    if (!plain && format == std::chars_format::fixed)
        text = fixed;
    else if (!plain && format == std::chars_format::scientific)
        text = scientific;
    else
        text = scientific.size() < fixed.size() ? scientific : fixed;  // a tie goes to fixed
    return Put(first, last, sign + text);
}

}  // namespace detail

std::to_chars_result FloatToChars(char* first, char* last, float value) {
#ifdef HOG_FLOAT_TO_CHARS_FALLBACK
    return detail::FloatToCharsFallback(first, last, value, std::chars_format::general, true);
#else
    return std::to_chars(first, last, value);
#endif
}

std::to_chars_result FloatToChars(char* first, char* last, float value, std::chars_format format) {
#ifdef HOG_FLOAT_TO_CHARS_FALLBACK
    return detail::FloatToCharsFallback(first, last, value, format, false);
#else
    return std::to_chars(first, last, value, format);
#endif
}

}  // namespace engine
