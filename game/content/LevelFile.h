#pragma once
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/ContentProblem.h"
#include "game/content/LevelDefinition.h"

namespace game {

class MediaChecks;

// The ranges a level file's values must keep (docs/content.md lists them). Each one guards the game:
// past them a level cannot be finished, the arithmetic overflows, or memory runs away.
struct LevelLimits {
    static constexpr float MAX_COORDINATE = 10000;  // world units, for every position and corner
    static constexpr float MIN_MAP_SIDE = 1;
    static constexpr float MIN_CAMERA_SIZE = 1, MAX_CAMERA_SIZE = 100;
    static constexpr float MIN_SENSITIVITY = 0.1f, MAX_SENSITIVITY = 10;
    static constexpr int MAX_GRID_SIDE = 64, MAX_GRID_CELLS = 1024;
    static constexpr int MAX_ON_FIELD = 1000;
    static constexpr int MAX_REWARD = 1'000'000;  // doubled by a video, still far inside 32 bits
    static constexpr float MIN_SCALE = 0.1f, MAX_SCALE = 10;
    static constexpr float MAX_ROTATION = 360;
    // Orders start above the map background; picked objects fly above everything at the top order.
    static constexpr int MIN_ORDER = 10;
    static int MaxOrder();
    static constexpr std::size_t MAX_KINDS = 100, MAX_OBJECTS = 10000, MAX_DECOYS = 50000, MAX_COINS = 100;
    static constexpr int MAX_COIN_AMOUNT = 1'000'000;
};

// What a level file is checked against besides itself.
struct LevelContext {
    const std::set<std::string>* sprites = nullptr;  // the objects atlas's names; null when it is unreadable
    // Where themes.json lists the file (theme, index); the file's "theme" and "level" must name one of them.
    // Empty when the file is read on its own.
    std::vector<std::pair<int, int>> listedAt;
    const CurrencyConfig* currencies = nullptr;  // the configured currencies; null: not checked
    MediaChecks* media = nullptr;                // collects the map picture; null: not checked
};

// Reads one level file (already parsed), reporting every problem with the file and the field.
class LevelFile {
  public:
    static std::optional<LevelDefinition> Read(const nlohmann::json& json, const std::string& file,
                                               const LevelContext& context, ContentProblems& problems);
};

}  // namespace game
