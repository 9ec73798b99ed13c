#pragma once
#include <filesystem>
#include <optional>

#include "game/content/ContentProblem.h"
#include "game/content/LevelDefinition.h"

namespace game {

// Reads and checks the themes list and every level file. Each problem names the file and the field;
// content with problems is refused as a whole (the game exits 3, the validator lists them).
class ContentLoader {
  public:
    static constexpr const char* THEMES_FILE = "themes.json";
    static constexpr const char* OBJECTS_ATLAS = "art/objects.json";

    static std::optional<GameContent> Load(const std::filesystem::path& contentDir,
                                           ContentProblems& problems);
    // One level file (also checks sprite names against the objects atlas of the directory).
    static std::optional<LevelDefinition> LoadLevel(const std::filesystem::path& contentDir,
                                                    const std::string& relativeFile,
                                                    ContentProblems& problems);
};

}  // namespace game
