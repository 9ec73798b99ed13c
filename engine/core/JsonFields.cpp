#include "engine/core/JsonFields.h"

#include <cmath>
#include <cstdint>
#include <sstream>

#include "engine/core/JsonFile.h"

namespace engine {
using nlohmann::json;

namespace json_read {

std::string FormatNumber(double v) {
    std::ostringstream out;
    out.precision(7);
    out << v;
    return out.str();
}

bool ToString(const json& v, std::size_t maxLength, std::string& out, std::string& why) {
    if (!v.is_string()) {
        why = "must be a string";
        return false;
    }
    const auto& s = v.get_ref<const std::string&>();
    std::size_t characters = 0;
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7f) {
            why = "holds a control character";
            return false;
        }
        if ((c & 0xC0) != 0x80) ++characters;  // the parser has checked the UTF-8 already
    }
    if (characters > maxLength) {
        why = "is longer than " + std::to_string(maxLength) + " characters";
        return false;
    }
    out = s;
    return true;
}

bool ToInt(const json& v, int min, int max, int& out, std::string& why) {
    auto range = [&] {
        return "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    };
    if (!v.is_number_integer()) {
        why = v.is_number() ? range() + ", got " + FormatNumber(v.get<double>()) : range();
        return false;
    }
    // Compared in 64 bits, so a value past 32 bits is refused instead of wrapping.
    bool fits = false;
    std::int64_t value = 0;
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        fits = u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
        value = static_cast<std::int64_t>(u);
    } else {
        fits = true;
        value = v.get<std::int64_t>();
    }
    if (!fits || value < min || value > max) {
        why = range() + ", got " + v.dump();
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

bool ToNumber(const json& v, float min, float max, float& out, std::string& why) {
    if (!v.is_number()) {
        why = "must be a number";
        return false;
    }
    double d = v.get<double>();
    // The range check comes before the narrowing, so a huge value is refused, not turned into infinity.
    if (!std::isfinite(d) || d < min || d > max) {
        why = "must be a number from " + FormatNumber(min) + " to " + FormatNumber(max) + ", got " +
              FormatNumber(d);
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool ToPoint(const json& v, float min, float max, Vec2& out, std::string& why) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        why = "must be [x, y] with two numbers";
        return false;
    }
    Vec2 p;
    if (!ToNumber(v[0], min, max, p.x, why) || !ToNumber(v[1], min, max, p.y, why)) {
        why = "x and y " + why.substr(why.find("must"));
        return false;
    }
    out = p;
    return true;
}

}  // namespace json_read

// ---- JsonFields

JsonFields::JsonFields(const json& value, std::string file, std::string path, ContentProblems& problems)
    : value_(&value), file_(std::move(file)), path_(std::move(path)), problems_(&problems) {
    if (!value.is_object()) {
        problems_->push_back({file_, path_.empty() ? "(root)" : path_, "must be an object"});
        ok_ = false;
        present_ = false;
    }
}

JsonFields::JsonFields(std::string file, std::string path, ContentProblems& problems)
    : file_(std::move(file)), path_(std::move(path)), problems_(&problems), present_(false) {}

bool JsonFields::Has(const std::string& name) const {
    return present_ && value_->contains(name);
}

std::string JsonFields::PathOf(const std::string& member) const {
    if (member.empty()) return path_.empty() ? "(root)" : path_;
    return path_.empty() ? member : path_ + "." + member;
}

void JsonFields::Problem(const std::string& member, const std::string& message) {
    problems_->push_back({file_, PathOf(member), message});
    ok_ = false;
}

const json* JsonFields::Member(const std::string& name, bool required, const char* expected) {
    if (!present_) return nullptr;
    read_.insert(name);
    auto it = value_->find(name);
    if (it == value_->end()) {
        if (required) Problem(name, std::string("missing (expected ") + expected + ")");
        return nullptr;
    }
    return &*it;
}

std::string JsonFields::String(const std::string& name, std::size_t maxLength) {
    return OptionalStringImpl(name, "", maxLength, true);
}

std::string JsonFields::Name(const std::string& name) {
    bool present = Has(name);
    std::size_t before = problems_->size();
    std::string out = String(name);
    if (present && out.empty() && problems_->size() == before) Problem(name, "must not be empty");
    return out;
}

std::string JsonFields::OptionalString(const std::string& name, const std::string& fallback,
                                       std::size_t maxLength) {
    return OptionalStringImpl(name, fallback, maxLength, false);
}

std::string JsonFields::OptionalStringImpl(const std::string& name, const std::string& fallback,
                                           std::size_t maxLength, bool required) {
    const json* v = Member(name, required, "a string");
    if (!v) return fallback;
    std::string out, why;
    if (!json_read::ToString(*v, maxLength, out, why)) {
        Problem(name, why);
        return fallback;
    }
    return out;
}

std::string JsonFields::Path(const std::string& name) {
    return PathImpl(name, true);
}

std::string JsonFields::OptionalPath(const std::string& name) {
    return PathImpl(name, false);
}

std::string JsonFields::PathImpl(const std::string& name, bool required) {
    const json* v = Member(name, required, "a file path");
    if (!v) return "";
    std::string out, why;
    if (!json_read::ToString(*v, MAX_TEXT, out, why)) {
        Problem(name, why);
        return "";
    }
    if (auto bad = ContentPathProblem(out); !bad.empty()) {
        Problem(name, "'" + out + "' " + bad);
        return "";
    }
    return out;
}

int JsonFields::Int(const std::string& name, int min, int max) {
    // A refused required value answers the range's low end, so later arithmetic on it stays sound.
    return IntImpl(name, min, min, max, true);
}

int JsonFields::OptionalInt(const std::string& name, int fallback, int min, int max) {
    return IntImpl(name, fallback, min, max, false);
}

int JsonFields::IntImpl(const std::string& name, int fallback, int min, int max, bool required) {
    const json* v = Member(name, required, "a whole number");
    if (!v) return fallback;
    int out = 0;
    std::string why;
    if (!json_read::ToInt(*v, min, max, out, why)) {
        Problem(name, why);
        return fallback;
    }
    return out;
}

float JsonFields::Number(const std::string& name, float min, float max) {
    return NumberImpl(name, min, min, max, true);
}

float JsonFields::OptionalNumber(const std::string& name, float fallback, float min, float max) {
    return NumberImpl(name, fallback, min, max, false);
}

float JsonFields::NumberImpl(const std::string& name, float fallback, float min, float max, bool required) {
    const json* v = Member(name, required, "a number");
    if (!v) return fallback;
    float out = 0;
    std::string why;
    if (!json_read::ToNumber(*v, min, max, out, why)) {
        Problem(name, why);
        return fallback;
    }
    return out;
}

bool JsonFields::Bool(const std::string& name) {
    return BoolImpl(name, false, true);
}

bool JsonFields::OptionalBool(const std::string& name, bool fallback) {
    return BoolImpl(name, fallback, false);
}

bool JsonFields::BoolImpl(const std::string& name, bool fallback, bool required) {
    const json* v = Member(name, required, "true or false");
    if (!v) return fallback;
    if (!v->is_boolean()) {
        Problem(name, "must be true or false");
        return fallback;
    }
    return v->get<bool>();
}

Vec2 JsonFields::Point(const std::string& name, float min, float max) {
    const json* v = Member(name, true, "[x, y]");
    if (!v) return {};
    Vec2 out;
    std::string why;
    if (!json_read::ToPoint(*v, min, max, out, why)) {
        Problem(name, why);
        return {};
    }
    return out;
}

JsonFields JsonFields::Object(const std::string& name) {
    return ObjectImpl(name, true);
}

JsonFields JsonFields::OptionalObject(const std::string& name) {
    return ObjectImpl(name, false);
}

JsonFields JsonFields::ObjectImpl(const std::string& name, bool required) {
    const json* v = Member(name, required, "an object");
    if (!v) return JsonFields(file_, PathOf(name), *problems_);
    if (!v->is_object()) {
        Problem(name, "must be an object");
        return JsonFields(file_, PathOf(name), *problems_);
    }
    return JsonFields(*v, file_, PathOf(name), *problems_);
}

JsonArray JsonFields::Array(const std::string& name, std::size_t minCount, std::size_t maxCount) {
    return ArrayImpl(name, minCount, maxCount, true);
}

JsonArray JsonFields::OptionalArray(const std::string& name, std::size_t minCount, std::size_t maxCount) {
    return ArrayImpl(name, minCount, maxCount, false);
}

JsonArray JsonFields::ArrayImpl(const std::string& name, std::size_t minCount, std::size_t maxCount,
                                bool required) {
    const json* v = Member(name, required, "an array");
    if (v && !v->is_array()) {
        Problem(name, "must be an array");
        v = nullptr;
    } else if (v && (v->size() < minCount || v->size() > maxCount)) {
        std::string count = maxCount == std::numeric_limits<std::size_t>::max()
                                ? "at least " + std::to_string(minCount)
                                : "from " + std::to_string(minCount) + " to " + std::to_string(maxCount);
        Problem(name, "must hold " + count + " entries, has " + std::to_string(v->size()));
        v = nullptr;
    }
    return JsonArray(v, file_, PathOf(name), *problems_);
}

std::vector<std::string> JsonFields::Names() {
    std::vector<std::string> names;
    if (!present_) return names;
    for (auto it = value_->begin(); it != value_->end(); ++it) {
        names.push_back(it.key());
        read_.insert(it.key());
    }
    return names;
}

void JsonFields::RejectUnknown() {
    if (!present_) return;
    for (auto it = value_->begin(); it != value_->end(); ++it)
        if (!read_.count(it.key())) Problem(it.key(), "unknown field");
}

// ---- JsonArray

JsonArray::JsonArray(const json* value, std::string file, std::string path, ContentProblems& problems)
    : value_(value && value->is_array() ? value : nullptr),
      file_(std::move(file)),
      path_(std::move(path)),
      problems_(&problems) {}

void JsonArray::Problem(std::size_t i, const std::string& message) const {
    problems_->push_back({file_, PathOf(i), message});
}

JsonFields JsonArray::Object(std::size_t i) const {
    return JsonFields((*value_)[i], file_, PathOf(i), *problems_);
}

JsonArray JsonArray::Array(std::size_t i, std::size_t minCount, std::size_t maxCount) const {
    const json& v = (*value_)[i];
    if (!v.is_array()) {
        Problem(i, "must be an array");
        return JsonArray(nullptr, file_, PathOf(i), *problems_);
    }
    if (v.size() < minCount || v.size() > maxCount) {
        Problem(i, "must hold from " + std::to_string(minCount) + " to " + std::to_string(maxCount) +
                       " entries, has " + std::to_string(v.size()));
        return JsonArray(nullptr, file_, PathOf(i), *problems_);
    }
    return JsonArray(&v, file_, PathOf(i), *problems_);
}

std::string JsonArray::String(std::size_t i, std::size_t maxLength) const {
    std::string out, why;
    if (!json_read::ToString((*value_)[i], maxLength, out, why)) {
        Problem(i, why);
        return "";
    }
    return out;
}

std::string JsonArray::Name(std::size_t i) const {
    std::string out, why;
    if (!json_read::ToString((*value_)[i], JsonFields::MAX_TEXT, out, why)) {
        Problem(i, why);
        return "";
    }
    if (out.empty()) Problem(i, "must not be empty");
    return out;
}

std::string JsonArray::Path(std::size_t i) const {
    std::string out, why;
    if (!json_read::ToString((*value_)[i], JsonFields::MAX_TEXT, out, why)) {
        Problem(i, why);
        return "";
    }
    if (auto bad = ContentPathProblem(out); !bad.empty()) {
        Problem(i, "'" + out + "' " + bad);
        return "";
    }
    return out;
}

int JsonArray::Int(std::size_t i, int min, int max) const {
    int out = 0;
    std::string why;
    if (!json_read::ToInt((*value_)[i], min, max, out, why)) {
        Problem(i, why);
        return min;
    }
    return out;
}

float JsonArray::Number(std::size_t i, float min, float max) const {
    float out = 0;
    std::string why;
    if (!json_read::ToNumber((*value_)[i], min, max, out, why)) {
        Problem(i, why);
        return min;
    }
    return out;
}

Vec2 JsonArray::Point(std::size_t i, float min, float max) const {
    Vec2 out;
    std::string why;
    if (!json_read::ToPoint((*value_)[i], min, max, out, why)) Problem(i, why);
    return out;
}

}  // namespace engine
