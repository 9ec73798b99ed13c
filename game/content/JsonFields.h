#pragma once
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "game/content/ContentProblem.h"

namespace game {

// The JSON document of a content file (relative to the content directory); none, with a problem
// naming the file, when it cannot be read or is not JSON.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& dir, const std::string& file,
                                           ContentProblems& problems);

// Reads the members of one JSON object, reporting missing, mistyped and unknown members with the
// file and the member's path.
class JsonFields {
  public:
    JsonFields(const nlohmann::json& object, std::string file, std::string path, ContentProblems& problems);

    bool Has(const char* name) const { return object_.is_object() && object_.contains(name); }
    std::string String(const char* name, bool required = true, const std::string& fallback = "");
    float Number(const char* name, bool required = true, float fallback = 0);
    int Int(const char* name, bool required = true, int fallback = 0);
    bool Bool(const char* name, bool required = true, bool fallback = false);
    bool Vec2(const char* name, float& x, float& y, bool required = true);
    // The member if it is an object (or array), else a null value and a problem when required.
    const nlohmann::json& Object(const char* name, bool required = true);
    const nlohmann::json& Array(const char* name, bool required = true);
    // Reports every member not read above.
    void RejectUnknown();
    std::string PathOf(const std::string& member) const {
        return path_.empty() ? member : path_ + "." + member;
    }
    void Problem(const std::string& member, const std::string& message);
    bool ok() const { return ok_; }

  private:
    const nlohmann::json& Member(const char* name, bool required, const char* what);
    const nlohmann::json& object_;
    std::string file_, path_;
    ContentProblems& problems_;
    std::set<std::string> read_;
    bool ok_ = true;
};

}  // namespace game
