#pragma once
#include <cstddef>

namespace game::utf8 {

// Length (1 to 4) of the UTF-8 sequence at p, with its code point in c; 0 when the bytes there are
// not UTF-8 (stray or truncated bytes, overlong forms, above U+10FFFF, or an encoded surrogate unless
// `allowSurrogates`).
inline std::size_t Decode(const unsigned char* p, const unsigned char* end, char32_t& c,
                          bool allowSurrogates = false) {
    const unsigned char b = *p;
    if (b < 0x80) {
        c = b;
        return 1;
    }
    std::size_t length;
    char32_t minimum;
    if ((b & 0xE0) == 0xC0) {
        length = 2, c = b & 0x1F, minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        length = 3, c = b & 0x0F, minimum = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        length = 4, c = b & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(end - p) < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF) return 0;
    if (!allowSurrogates && c >= 0xD800 && c <= 0xDFFF) return 0;
    return length;
}

// Writes the UTF-8 form of a code point (1 to 4 bytes) and returns its length; a surrogate code point
// takes the ordinary three-byte form.
inline std::size_t Put(char32_t c, char* out) {
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

}  // namespace game::utf8
