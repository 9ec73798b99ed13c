#pragma once
#include <cstddef>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/ContentProblem.h"
#include "engine/core/Math.h"

namespace engine {

class JsonArray;

// Reads the members of one JSON object of a file the game did not write. Nothing here throws: a member
// that is missing, of the wrong type or out of its range adds a problem naming the file and the member's
// path ("settings.MaxCountOnField") and answers the fallback, so a reader reports every fault of a file in
// one pass. Numbers are checked against the range the caller gives (so nothing wraps, overflows or
// turns into infinity later) and texts against a length.
//
// A reader made over a missing member (Object() of a member that is absent) is empty: it reports nothing
// more, since the missing parent was reported already.
class JsonFields {
  public:
    static constexpr std::size_t MAX_TEXT = 200;  // characters of a name, an id or a path

    JsonFields(const nlohmann::json& value, std::string file, std::string path, ContentProblems& problems);

    bool Has(const std::string& name) const;

    // Required members.
    std::string String(const std::string& name, std::size_t maxLength = MAX_TEXT);
    // A non-empty string (an id, a display name, a sprite name).
    std::string Name(const std::string& name);
    // A file named relative to the content folder (see ContentPathProblem).
    std::string Path(const std::string& name);
    int Int(const std::string& name, int min, int max);
    float Number(const std::string& name, float min, float max);
    bool Bool(const std::string& name);
    // [x, y], each in [min, max].
    Vec2 Point(const std::string& name, float min, float max);
    JsonFields Object(const std::string& name);
    JsonArray Array(const std::string& name, std::size_t minCount, std::size_t maxCount);

    // Optional members: the fallback when absent, a problem when present but wrong.
    std::string OptionalString(const std::string& name, const std::string& fallback,
                               std::size_t maxLength = MAX_TEXT);
    std::string OptionalPath(const std::string& name);  // "" when absent
    int OptionalInt(const std::string& name, int fallback, int min, int max);
    float OptionalNumber(const std::string& name, float fallback, float min, float max);
    bool OptionalBool(const std::string& name, bool fallback);
    JsonFields OptionalObject(const std::string& name);
    JsonArray OptionalArray(const std::string& name, std::size_t minCount, std::size_t maxCount);

    // Every member's name, for objects keyed by names of the content's own (sprites, pictures). The
    // members count as read.
    std::vector<std::string> Names();
    // Reports every member not read so far (a misspelt field would otherwise be silently ignored).
    void RejectUnknown();

    void Problem(const std::string& member, const std::string& message);
    std::string PathOf(const std::string& member) const;
    const std::string& file() const { return file_; }
    const std::string& path() const { return path_; }
    ContentProblems& problems() const { return *problems_; }
    // True while this reader (not its children) has found nothing wrong.
    bool ok() const { return ok_; }
    bool present() const { return present_; }

  private:
    JsonFields(std::string file, std::string path, ContentProblems& problems);  // over an absent member
    const nlohmann::json* Member(const std::string& name, bool required, const char* expected);
    std::string OptionalStringImpl(const std::string& name, const std::string& fallback, std::size_t maxLength,
                                   bool required);
    std::string PathImpl(const std::string& name, bool required);
    int IntImpl(const std::string& name, int fallback, int min, int max, bool required);
    float NumberImpl(const std::string& name, float fallback, float min, float max, bool required);
    bool BoolImpl(const std::string& name, bool fallback, bool required);
    JsonFields ObjectImpl(const std::string& name, bool required);
    JsonArray ArrayImpl(const std::string& name, std::size_t minCount, std::size_t maxCount, bool required);

    const nlohmann::json* value_ = nullptr;
    std::string file_, path_;
    ContentProblems* problems_;
    std::set<std::string> read_;
    bool present_ = true;
    bool ok_ = true;
};

// The elements of one JSON array member, read with the same checks as JsonFields.
class JsonArray {
  public:
    JsonArray(const nlohmann::json* value, std::string file, std::string path, ContentProblems& problems);

    std::size_t size() const { return value_ ? value_->size() : 0; }
    bool empty() const { return size() == 0; }
    JsonFields Object(std::size_t i) const;
    JsonArray Array(std::size_t i, std::size_t minCount, std::size_t maxCount) const;
    std::string String(std::size_t i, std::size_t maxLength = JsonFields::MAX_TEXT) const;
    std::string Name(std::size_t i) const;
    std::string Path(std::size_t i) const;
    int Int(std::size_t i, int min, int max) const;
    float Number(std::size_t i, float min, float max) const;
    // The element as [x, y], each in [min, max].
    Vec2 Point(std::size_t i, float min, float max) const;

    std::string PathOf(std::size_t i) const { return path_ + "[" + std::to_string(i) + "]"; }
    void Problem(std::size_t i, const std::string& message) const;

  private:
    const nlohmann::json* value_;  // an array, or null when absent or refused
    std::string file_, path_;
    ContentProblems* problems_;
};

namespace json_read {
// The checks both readers share: each answers whether `v` passed and reports under `path` when not.
bool ToString(const nlohmann::json& v, std::size_t maxLength, std::string& out, std::string& why);
bool ToInt(const nlohmann::json& v, int min, int max, int& out, std::string& why);
bool ToNumber(const nlohmann::json& v, float min, float max, float& out, std::string& why);
bool ToPoint(const nlohmann::json& v, float min, float max, Vec2& out, std::string& why);
std::string FormatNumber(double v);
}  // namespace json_read

}  // namespace engine
