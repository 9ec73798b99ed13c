#pragma once
#include <charconv>

namespace engine {

// std::to_chars of a float (the shortest text that reads back as the same float), also where the
// standard library lacks it for floating point (the libc++ of the web build).
std::to_chars_result FloatToChars(char* first, char* last, float value);
// `format`: fixed or scientific (the only ones the game writes).
std::to_chars_result FloatToChars(char* first, char* last, float value, std::chars_format format);

namespace detail {
// The portable form behind both where the library has none; public so it is tested against the library.
std::to_chars_result FloatToCharsFallback(char* first, char* last, float value, std::chars_format format,
                                          bool plain);
}  // namespace detail

}  // namespace engine
