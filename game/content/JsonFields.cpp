#include "game/content/JsonFields.h"

#include <fstream>
#include <sstream>

namespace game {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& dir, const std::string& file,
                                           ContentProblems& problems) {
    std::ifstream in(dir / file, std::ios::binary);
    if (!in) {
        problems.push_back({file, "(file)", "cannot be read"});
        return std::nullopt;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return nlohmann::json::parse(ss.str());
    } catch (const nlohmann::json::parse_error& e) {
        problems.push_back({file, "(syntax)", std::string("not valid JSON: ") + e.what()});
        return std::nullopt;
    }
}

namespace {
const nlohmann::json& Null() {
    static const nlohmann::json null;
    return null;
}
}  // namespace

JsonFields::JsonFields(const nlohmann::json& object, std::string file, std::string path,
                       ContentProblems& problems)
    : object_(object), file_(std::move(file)), path_(std::move(path)), problems_(problems) {
    if (!object_.is_object()) {
        problems_.push_back({file_, path_.empty() ? "(root)" : path_, "must be an object"});
        ok_ = false;
    }
}

void JsonFields::Problem(const std::string& member, const std::string& message) {
    problems_.push_back({file_, PathOf(member), message});
    ok_ = false;
}

const nlohmann::json& JsonFields::Member(const char* name, bool required, const char* what) {
    read_.insert(name);
    if (!object_.is_object() || !object_.contains(name)) {
        if (required) Problem(name, std::string("missing (expected ") + what + ")");
        return Null();
    }
    return object_[name];
}

std::string JsonFields::String(const char* name, bool required, const std::string& fallback) {
    const auto& v = Member(name, required, "a string");
    if (v.is_null()) return fallback;
    if (!v.is_string()) {
        Problem(name, "must be a string");
        return fallback;
    }
    return v.get<std::string>();
}

float JsonFields::Number(const char* name, bool required, float fallback) {
    const auto& v = Member(name, required, "a number");
    if (v.is_null()) return fallback;
    if (!v.is_number()) {
        Problem(name, "must be a number");
        return fallback;
    }
    return v.get<float>();
}

int JsonFields::Int(const char* name, bool required, int fallback) {
    const auto& v = Member(name, required, "a whole number");
    if (v.is_null()) return fallback;
    if (!v.is_number_integer()) {
        Problem(name, "must be a whole number");
        return fallback;
    }
    return v.get<int>();
}

bool JsonFields::Bool(const char* name, bool required, bool fallback) {
    const auto& v = Member(name, required, "true or false");
    if (v.is_null()) return fallback;
    if (!v.is_boolean()) {
        Problem(name, "must be true or false");
        return fallback;
    }
    return v.get<bool>();
}

bool JsonFields::Vec2(const char* name, float& x, float& y, bool required) {
    const auto& v = Member(name, required, "[x, y]");
    if (v.is_null()) return false;
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) {
        Problem(name, "must be [x, y] with two numbers");
        return false;
    }
    x = v[0].get<float>();
    y = v[1].get<float>();
    return true;
}

const nlohmann::json& JsonFields::Object(const char* name, bool required) {
    const auto& v = Member(name, required, "an object");
    if (v.is_null()) return Null();
    if (!v.is_object()) {
        Problem(name, "must be an object");
        return Null();
    }
    return v;
}

const nlohmann::json& JsonFields::Array(const char* name, bool required) {
    const auto& v = Member(name, required, "an array");
    if (v.is_null()) return Null();
    if (!v.is_array()) {
        Problem(name, "must be an array");
        return Null();
    }
    return v;
}

void JsonFields::RejectUnknown() {
    if (!object_.is_object()) return;
    for (auto& [key, value] : object_.items())
        if (!read_.count(key)) Problem(key, "unknown field");
}

}  // namespace game
