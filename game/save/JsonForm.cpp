#include "game/save/JsonForm.h"

#include "engine/core/FloatChars.h"
#include "engine/core/Log.h"
#include "game/save/Utf8.h"

namespace game::save_json {

std::string MemberPath::ToString() const {
    if (parent == nullptr) return {};
    std::string text = parent->ToString();
    if (name != nullptr) {
        if (!text.empty()) text += '.';
        text += name;
    } else {
        text += '[' + std::to_string(index) + ']';
    }
    return text;
}

void ReportMember(const MemberPath& path, const std::string& problem, const char* consequence) {
    engine::Log::Error("Save member " + path.ToString() + " " + problem + "; " + consequence);
}

void ReportWrongType(const MemberPath& path, const Json& value, const char* expected,
                     const char* consequence) {
    ReportMember(
        path,
        std::string("holds ") + (value.is_null() ? "null" : value.type_name()) + " instead of " + expected,
        consequence);
}

void Write(std::string& out, std::int32_t value) {
    char buffer[16];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

void Write(std::string& out, float value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    char buffer[32];
    auto end = engine::FloatToChars(buffer, buffer + sizeof buffer, value).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    out += text;
    // Keep a number written as a float recognisable as one: 1 is written 1.0.
    if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

namespace {

constexpr char kHex[] = "0123456789abcdef";

void AppendEscape(std::string& out, char32_t unit) {
    char escape[6] = {'\\',
                      'u',
                      kHex[(unit >> 12) & 0xF],
                      kHex[(unit >> 8) & 0xF],
                      kHex[(unit >> 4) & 0xF],
                      kHex[unit & 0xF]};
    out.append(escape, sizeof escape);
}

}  // namespace

void Write(std::string& out, const std::string& value) {
    out += '"';
    const auto* p = reinterpret_cast<const unsigned char*>(value.data());
    const auto* end = p + value.size();
    while (p < end) {
        // Copy the run of characters that need no escape in one go.
        const auto* run = p;
        while (p < end && *p >= 0x20 && *p < 0x7F && *p != '"' && *p != '\\') ++p;
        out.append(reinterpret_cast<const char*>(run), static_cast<std::size_t>(p - run));
        if (p == end) break;
        const unsigned char b = *p;
        if (b < 0x80) {
            switch (b) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    AppendEscape(out, b);
                    break;
            }
            ++p;
            continue;
        }
        char32_t c = 0;
        std::size_t length = utf8::Decode(p, end, c);
        if (length == 0) {
            AppendEscape(out, 0xFFFD);  // not UTF-8: one replacement character per stray byte
            ++p;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            AppendEscape(out, 0xD800 + (c >> 10));
            AppendEscape(out, 0xDC00 + (c & 0x3FF));
        } else {
            AppendEscape(out, c);
        }
        p += length;
    }
    out += '"';
}

void Write(std::string& out, const StringIntMap& map) {
    out += "{\"m_Keys\":[";
    bool first = true;
    for (const auto& entry : map) {
        if (!first) out += ',';
        first = false;
        Write(out, entry.first);
    }
    out += "],\"m_Values\":[";
    first = true;
    for (const auto& entry : map) {
        if (!first) out += ',';
        first = false;
        Write(out, entry.second);
    }
    out += "]}";
}

bool Read(const Json& in, bool& out, const MemberPath& path, const char* consequence) {
    if (!in.is_boolean()) {
        ReportWrongType(path, in, "a bool", consequence);
        return false;
    }
    out = in.get<bool>();
    return true;
}

bool Read(const Json& in, std::int32_t& out, const MemberPath& path, const char* consequence) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    if (in.is_number_integer() && !in.is_number_unsigned()) {
        auto v = in.get<std::int64_t>();
        if (v >= kMin && v <= kMax) {
            out = static_cast<std::int32_t>(v);
            return true;
        }
    } else if (in.is_number_unsigned()) {
        auto v = in.get<std::uint64_t>();
        if (v <= static_cast<std::uint64_t>(kMax)) {
            out = static_cast<std::int32_t>(v);
            return true;
        }
    } else if (in.is_number_float()) {
        double v = in.get<double>();
        if (std::isfinite(v) && v == std::trunc(v) && v >= kMin && v <= kMax) {
            out = static_cast<std::int32_t>(v);
            return true;
        }
    } else {
        ReportWrongType(path, in, "an integer", consequence);
        return false;
    }
    ReportMember(path, "holds " + in.dump() + ", not a 32-bit integer", consequence);
    return false;
}

bool Read(const Json& in, float& out, const MemberPath& path, const char* consequence) {
    if (!in.is_number()) {
        ReportWrongType(path, in, "a number", consequence);
        return false;
    }
    double v = in.get<double>();
    constexpr double kMax = std::numeric_limits<float>::max();
    // Halfway between the largest float and 2^128: anything below rounds to the largest float.
    constexpr double kRoundsToMax = 3.4028235677973366e38;
    if (!std::isfinite(v) || std::fabs(v) >= kRoundsToMax) {
        ReportMember(path, "holds " + in.dump() + ", out of the range of a float", consequence);
        return false;
    }
    out = std::fabs(v) > kMax ? static_cast<float>(std::copysign(kMax, v)) : static_cast<float>(v);
    return true;
}

bool Read(const Json& in, std::string& out, const MemberPath& path, const char* consequence) {
    if (!in.is_string()) {
        ReportWrongType(path, in, "a string", consequence);
        return false;
    }
    out = in.get_ref<const std::string&>();
    return true;
}

bool Read(const Json& in, StringIntMap& out, const MemberPath& path, const char* consequence) {
    if (!in.is_object()) {
        ReportWrongType(path, in, "an object with m_Keys and m_Values", consequence);
        return false;
    }
    static const Json kEmpty = Json::array();
    auto arrayMember = [&](const char* name) -> const Json& {
        auto it = in.find(name);
        if (it == in.end()) return kEmpty;
        if (!it->is_array()) {
            ReportWrongType(path.Member(name), *it, "an array", "it is read as empty");
            return kEmpty;
        }
        return *it;
    };
    const Json& keys = arrayMember("m_Keys");
    const Json& values = arrayMember("m_Values");
    if (keys.size() != values.size()) {
        ReportMember(
            path,
            "has " + std::to_string(keys.size()) + " keys but " + std::to_string(values.size()) + " values",
            "unpaired entries are dropped");
    }
    StringIntMap map;
    const std::size_t count = std::min(keys.size(), values.size());
    const MemberPath keysPath = path.Member("m_Keys");
    const MemberPath valuesPath = path.Member("m_Values");
    for (std::size_t i = 0; i < count; ++i) {
        std::string key;
        std::int32_t value = 0;
        if (!Read(keys[i], key, keysPath.Element(i), "the entry is dropped")) continue;
        if (!Read(values[i], value, valuesPath.Element(i), "the entry is dropped")) continue;
        if (map.Contains(key)) {
            ReportMember(keysPath.Element(i), "repeats the key \"" + key + "\"", "the repeat is dropped");
            continue;
        }
        map.Set(key, value);
    }
    out = std::move(map);
    return true;
}

}  // namespace game::save_json
