#pragma once
// The JSON form of saved records: compact objects whose members are the stored fields in declared
// order, bools, numbers, strings, arrays, nested objects, and string-to-integer maps as the two
// parallel arrays "m_Keys" and "m_Values". A record type opts in with `kSaveRecord` and lists its
// fields in a static `Fields(self, visit)`.
//
// Reading overwrites, in place, the members present in the JSON; absent members keep their values
// and unknown members are ignored. A member of the wrong type keeps its value and an error naming
// the member is logged; the rest of the record is still read.
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/save/StringIntMap.h"

namespace game::save_json {

using Json = nlohmann::ordered_json;

template <class T>
concept Record = requires {
    T::kSaveRecord;
};

// The member being read, for error messages; a chain of stack frames, turned into text only on error.
struct MemberPath {
    const MemberPath* parent = nullptr;
    const char* name = nullptr;  // a member name, or null for an array index
    std::size_t index = 0;

    MemberPath Member(const char* memberName) const { return MemberPath{this, memberName, 0}; }
    MemberPath Element(std::size_t i) const { return MemberPath{this, nullptr, i}; }
    std::string ToString() const;
};

// Logs "Save member <path> <problem>; <consequence>".
void ReportMember(const MemberPath& path, const std::string& problem, const char* consequence);
void ReportWrongType(const MemberPath& path, const Json& value, const char* expected,
                     const char* consequence);

// ---- Writing ----
// The text is written directly (no document tree): compact, pure ASCII. Characters outside ASCII,
// control characters and DEL are \u escapes (surrogate pairs above U+FFFF), bytes that are not UTF-8
// \ufffd; the same text a JSON library writes with ASCII output.

inline void Write(std::string& out, bool value) {
    out += value ? "true" : "false";
}
void Write(std::string& out, std::int32_t value);
// A float is written in its own shortest form (0.1f as 0.1, 1 as 1.0); JSON has no infinities,
// so a value that is not finite is written as null (reading null keeps the fresh value).
void Write(std::string& out, float value);
void Write(std::string& out, const std::string& value);
void Write(std::string& out, const StringIntMap& map);

template <class T>
void Write(std::string& out, const std::vector<T>& values);

template <Record T>
void Write(std::string& out, const T& record) {
    out += '{';
    bool first = true;
    T::Fields(record, [&out, &first](const char* name, const auto& field) {
        if (!first) out += ',';
        first = false;
        out += '"';
        out += name;  // member names are plain identifiers
        out += "\":";
        ::game::save_json::Write(out, field);
    });
    out += '}';
}

template <class T>
void Write(std::string& out, const std::vector<T>& values) {
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        ::game::save_json::Write(out, values[i]);
    }
    out += ']';
}

// ---- Reading ----
// Each Read returns false, leaving `out` untouched, when the JSON value has the wrong type.

bool Read(const Json& in, bool& out, const MemberPath& path, const char* consequence);
bool Read(const Json& in, std::int32_t& out, const MemberPath& path, const char* consequence);
bool Read(const Json& in, float& out, const MemberPath& path, const char* consequence);
bool Read(const Json& in, std::string& out, const MemberPath& path, const char* consequence);
bool Read(const Json& in, StringIntMap& out, const MemberPath& path, const char* consequence);

template <class T>
bool Read(const Json& in, std::vector<T>& out, const MemberPath& path, const char* consequence);

template <Record T>
bool Read(const Json& in, T& record, const MemberPath& path, const char* consequence) {
    if (!in.is_object()) {
        ReportWrongType(path, in, "an object", consequence);
        return false;
    }
    T::Fields(record, [&in, &path](const char* name, auto& field) {
        auto it = in.find(name);
        if (it == in.end()) return;
        ::game::save_json::Read(*it, field, path.Member(name), "the fresh value is kept");
    });
    return true;
}

template <class T>
bool Read(const Json& in, std::vector<T>& out, const MemberPath& path, const char* consequence) {
    if (!in.is_array()) {
        ReportWrongType(path, in, "an array", consequence);
        return false;
    }
    std::vector<T> values;
    values.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        if constexpr (Record<T>) {
            // Records keep their position (the index means something, e.g. the theme's index):
            // a null or damaged entry becomes a fresh record.
            values.emplace_back();
            ::game::save_json::Read(in[i], values.back(), path.Element(i), "a fresh record is used");
        } else {
            T value{};
            if (::game::save_json::Read(in[i], value, path.Element(i), "the entry is dropped"))
                values.push_back(std::move(value));
        }
    }
    out = std::move(values);
    return true;
}

// The whole record as compact JSON text, pure ASCII (other characters as \u escapes).
template <Record T>
std::string ToText(const T& record) {
    // Records keep their size from one write to the next: start with room for the last one.
    thread_local std::size_t lastSize = 1024;
    std::string out;
    out.reserve(lastSize + lastSize / 8);
    Write(out, record);
    lastSize = out.size();
    return out;
}

// Reads a parsed JSON document into `record`, which should be freshly constructed. The document
// must be an object; returns false otherwise (nothing is read).
template <Record T>
bool FromJson(const Json& json, T& record) {
    if (!json.is_object()) return false;
    MemberPath root;
    Read(json, record, root, "the fresh value is kept");
    return true;
}

}  // namespace game::save_json
