#include "engine/core/JsonFile.h"

#include <vector>

namespace engine {
namespace {
using nlohmann::json;

// Builds the document from parser events, refusing repeated members and runaway nesting or size, and
// keeping the parser's message instead of an exception.
class BoundedBuilder : public nlohmann::json_sax<json> {
  public:
    explicit BoundedBuilder(const JsonLimits& limits) : limits_(limits) {}

    bool null() override { return Add(json(nullptr)) != nullptr; }
    bool boolean(bool v) override { return Add(json(v)) != nullptr; }
    bool number_integer(number_integer_t v) override { return Add(json(v)) != nullptr; }
    bool number_unsigned(number_unsigned_t v) override { return Add(json(v)) != nullptr; }
    bool number_float(number_float_t v, const string_t&) override { return Add(json(v)) != nullptr; }
    bool string(string_t& v) override { return Add(json(std::move(v))) != nullptr; }
    bool binary(binary_t&) override { return Fail("binary values are not JSON"); }
    bool start_object(std::size_t) override { return Open(json::object()); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& k) override {
        if (open_.back()->contains(k)) return Fail("member \"" + k + "\" is given twice in one object");
        key_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        // "[json.exception.parse_error.101] parse error at line 1, column 9: ..." without the code.
        std::string what = e.what();
        auto close = what.find("] ");
        return Fail(close == std::string::npos ? what : what.substr(close + 2));
    }

    json root;
    std::string error;

  private:
    json* Add(json&& value) {
        if (++values_ > limits_.maxValues) {
            Fail("holds more than " + std::to_string(limits_.maxValues) + " values");
            return nullptr;
        }
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }
    bool Open(json&& container) {
        if (open_.size() >= limits_.maxDepth)
            return Fail("nests deeper than " + std::to_string(limits_.maxDepth) + " levels");
        json* added = Add(std::move(container));
        if (!added) return false;
        open_.push_back(added);
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    bool Fail(const std::string& why) {
        if (error.empty()) error = why;
        return false;
    }

    const JsonLimits& limits_;
    std::vector<json*> open_;  // the containers being filled, innermost last
    std::string key_;
    std::size_t values_ = 0;
};

}  // namespace

std::optional<json> ParseJson(std::string_view text, const std::string& file, ContentProblems& problems,
                              const JsonLimits& limits) {
    BoundedBuilder builder(limits);
    bool ok = false;
    try {
        ok = json::sax_parse(text.begin(), text.end(), &builder);
    } catch (const std::exception& e) {
        // The parser reports through the builder; this only guards the reading layer's promise.
        builder.error = e.what();
    }
    if (!ok || !builder.error.empty()) {
        problems.push_back({file, "(syntax)",
                            "not valid JSON: " + (builder.error.empty() ? "cannot be parsed" : builder.error)});
        return std::nullopt;
    }
    return std::move(builder.root);
}

std::optional<json> ReadJsonFile(const std::filesystem::path& root, const std::string& file,
                                 ContentProblems& problems, const JsonLimits& limits) {
    auto read = ReadRegularFile(root / file, limits.maxBytes);
    if (!read.ok()) {
        problems.push_back({file, "(file)", read.reason});
        return std::nullopt;
    }
    return ParseJson(read.bytes, file, problems, limits);
}

std::string ContentPathProblem(std::string_view path) {
    if (path.empty()) return "must name a file";
    for (unsigned char c : path)
        if (c < 0x20 || c == 0x7f) return "holds a control character";
    if (path.find('\\') != std::string_view::npos) return "must separate folders with '/', not '\\'";
    if (path.front() == '/') return "must be relative to the content folder, not an absolute path";
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return "must stay inside the content folder (no '..')";
        start = end + 1;
    }
    return "";
}

}  // namespace engine
