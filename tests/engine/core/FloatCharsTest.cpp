/*
 * Compares FloatToCharsFallback with std::to_chars, character for character. Library and Fallback
 * turn one float into text by the two routes, and ExpectSameAsLibrary compares them in the plain,
 * fixed and scientific forms. The values are a list of edge cases, then seeded random bit
 * patterns, then random numbers of moderate size. A last test checks how the fallback reports a
 * buffer that is too short.
 */
#include "engine/core/FloatChars.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// With plain set, the overload without a format is called and the format argument is ignored. That
// overload picks the shorter of fixed and scientific notation itself, which is not the same as
// asking for general.
std::string Library(float value, std::chars_format format, bool plain) {
    char buffer[64];
    auto result = plain ? std::to_chars(buffer, buffer + sizeof buffer, value)
                        : std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return std::string(buffer, result.ptr);
}

std::string Fallback(float value, std::chars_format format, bool plain) {
    // Fixed notation sets the size needed: the largest float has 39 digits before the point, and
    // the smallest denormal, 1e-45, takes 47 characters.
    char buffer[64];
    auto result = engine::detail::FloatToCharsFallback(buffer, buffer + sizeof buffer, value, format, plain);
    EXPECT_EQ(result.ec, std::errc());
    return std::string(buffer, result.ptr);
}

void ExpectSameAsLibrary(float value) {
    // The raw bits identify the failing value exactly, even where two floats look alike in
    // decimal.
    SCOPED_TRACE(testing::Message() << "bits " << std::hex << std::bit_cast<std::uint32_t>(value));
    EXPECT_EQ(Fallback(value, std::chars_format::general, true), Library(value, {}, true));
    EXPECT_EQ(Fallback(value, std::chars_format::fixed, false),
              Library(value, std::chars_format::fixed, false));
    EXPECT_EQ(Fallback(value, std::chars_format::scientific, false),
              Library(value, std::chars_format::scientific, false));
}

}  // namespace

// The web build writes saves and interface numbers with the fallback: it must give the library's text.
TEST(FloatChars, FallbackWritesWhatTheLibraryWrites) {
    const float max = std::numeric_limits<float>::max();
    const float denormal = std::numeric_limits<float>::denorm_min();
    // These sit where text conversion tends to go wrong: signed zero, the switch between fixed and
    // scientific, the ends of the range and the infinities. 16777217 is 2^24 + 1, which a float
    // cannot hold, so it rounds to 16777216.
    std::vector<float> notable = {0.0f,
                                  -0.0f,
                                  1.0f,
                                  -1.0f,
                                  0.1f,
                                  0.5f,
                                  1.005f,
                                  1e-4f,
                                  1e-5f,
                                  123456789.0f,
                                  16777216.0f,
                                  16777217.0f,
                                  1e20f,
                                  9.9999998e9f,
                                  3.4e38f,
                                  max,
                                  -max,
                                  denormal,
                                  std::numeric_limits<float>::min(),
                                  0.3f,
                                  2.5f,
                                  100.0f,
                                  1e7f,
                                  1.5e-7f,
                                  std::numeric_limits<float>::infinity(),
                                  -std::numeric_limits<float>::infinity()};
    for (float v : notable) ExpectSameAsLibrary(v);

    // The constant seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 20000; ++i) {
        // Random bits, unlike random numbers from a range, spread evenly over the exponents and so
        // reach tiny and huge values as well as denormals.
        float v = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isnan(v)) continue;
        ExpectSameAsLibrary(v);
        if (HasFailure()) break;  // one bad pattern is enough to read
    }
    // Values of the size a game writes: money, volumes, positions.
    for (int i = 0; i < 20000 && !HasFailure(); ++i)
        ExpectSameAsLibrary(std::uniform_real_distribution<float>(-1e6f, 1e6f)(random));
}

TEST(FloatChars, FallbackRefusesATooSmallBuffer) {
    char buffer[3];
    // 1234.5 needs six characters and the buffer holds three. The result follows the std::to_chars
    // convention for this case: value_too_large, with the pointer at the end of the buffer.
    auto result = engine::detail::FloatToCharsFallback(buffer, buffer + sizeof buffer, 1234.5f,
                                                       std::chars_format::fixed, false);
    EXPECT_EQ(result.ec, std::errc::value_too_large);
    EXPECT_EQ(result.ptr, buffer + sizeof buffer);
}
