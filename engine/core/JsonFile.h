#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/ContentProblem.h"
#include "engine/core/FileRead.h"

namespace engine {

// Bounds on a JSON file the game reads, so a damaged or hostile file costs a bounded amount of memory and
// time. The largest real files (a level, an atlas) hold about 10,000 values four levels deep.
struct JsonLimits {
    std::size_t maxBytes = MAX_JSON_FILE_BYTES;
    std::size_t maxDepth = 64;
    std::size_t maxValues = 500'000;
};

// Parses `text`; never throws. On failure adds one problem for `file` (field "(syntax)") and answers
// nothing: not valid JSON, nested deeper or holding more values than the limits allow, or an object that
// names a member twice (which JSON readers disagree about: some keep the first, some the last).
std::optional<nlohmann::json> ParseJson(std::string_view text, const std::string& file,
                                        ContentProblems& problems, const JsonLimits& limits = {});

// Reads `root / file` through ReadRegularFile and parses it. A file that is missing, not a regular file or
// too large gives a problem with the field "(file)". `file` is used as given in the problems, so callers
// pass it relative to the folder they read from.
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& root, const std::string& file,
                                           ContentProblems& problems, const JsonLimits& limits = {});

// Why `path` cannot name a file inside the folder it is relative to ("" when it can): it must be
// relative, without "..", backslashes or control characters. Symbolic links inside the folder are
// followed when read (content folders may be assembled from links), but only to regular files.
std::string ContentPathProblem(std::string_view path);

}  // namespace engine
