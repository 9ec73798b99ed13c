#pragma once
#include <string>
#include <vector>

namespace game {

// One fault in a content file, reported as "<file>: <field>: <message>".
struct ContentProblem {
    std::string file;
    std::string field;
    std::string message;
    std::string ToString() const { return file + ": " + field + ": " + message; }
};

using ContentProblems = std::vector<ContentProblem>;

}  // namespace game
