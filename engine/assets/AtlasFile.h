#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ContentProblem.h"
#include "engine/core/Math.h"

namespace engine {

// A sprite atlas description, as read from its JSON file:
// {"texture": "objects.png", "width": 1024, "height": 1040, "pixelsPerUnit": 100,
//  "sprites": {"apple": {"x": 0, "y": 0, "w": 90, "h": 96, "hull": [[66, 0], ...]}, ...}}
struct AtlasFile {
    struct SpriteEntry {
        Rect rect;               // texture pixels, y down
        std::vector<Vec2> hull;  // sprite-local pixels, y down; empty or at least 3 points
    };
    std::string texture;  // relative to the content folder (the JSON gives it relative to itself)
    int width = 0, height = 0;
    float pixelsPerUnit = 100;
    std::map<std::string, SpriteEntry> sprites;

    // Reads and checks `contentDir / file`: types, ranges, every sprite inside the texture's declared
    // size, hull points inside their sprite. Problems name `file` and the field; nothing on any problem.
    static std::optional<AtlasFile> Read(const std::filesystem::path& contentDir, const std::string& file,
                                         ContentProblems& problems);

    static constexpr std::size_t MAX_SPRITES = 4096;
    static constexpr std::size_t MAX_HULL_POINTS = 64;
};

}  // namespace engine
