#pragma once
#include <string>
#include <vector>

namespace engine {

// One fault in a file the game reads (content, configs), reported as "<file>: <field>: <message>".
// `file` is relative to the folder it was read from; `field` is the member's path ("objects[3].scale"),
// or "(file)" when the file cannot be read and "(syntax)" when it is not valid JSON.
struct ContentProblem {
    std::string file;
    std::string field;
    std::string message;
    std::string ToString() const { return file + ": " + field + ": " + message; }
};

using ContentProblems = std::vector<ContentProblem>;

}  // namespace engine
