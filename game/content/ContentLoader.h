#pragma once
#include <array>
#include <filesystem>
#include <optional>

#include "engine/assets/IMediaDecoder.h"
#include "game/content/ContentProblem.h"
#include "game/content/LevelDefinition.h"

namespace game {

// Reads and checks everything the game reads from its content directory: the themes list and every level
// file it names, the objects atlases, the interface art, the sounds and the configuration files. Each
// problem names the file and the field; content with problems is refused as a whole (the game exits 3,
// the validator lists them), and content without any can be played to the end.
class ContentLoader {
  public:
    static constexpr const char* THEMES_FILE = "themes.json";
    static constexpr const char* OBJECTS_ATLAS = "art/objects.json";
    static constexpr const char* OBJECTS_ATLAS_2X = "art/objects@2x.json";  // optional; same names
    static constexpr const char* UI_ART_FILE = "art/ui/ui.json";
    static constexpr const char* CONFIG_DIR = "config";
    // The sounds the game plays, and the interface pictures it shows: add a name when the game starts
    // using one, so a content folder without it is refused before play instead of drawing nothing.
    static constexpr std::array<const char*, 3> SOUNDS = {"sounds/pick.wav", "sounds/wrong.wav",
                                                          "sounds/win.wav"};
    static constexpr std::array<const char*, 5> UI_PICTURES = {"panel", "slot", "slot_done", "button", "check"};

    static constexpr std::size_t MAX_THEMES = 100, MAX_LEVELS_PER_THEME = 1000;

    // With a decoder every picture and sound must decode whole; without one (tests, fuzzing) the checks
    // stop at the files' headers.
    static std::optional<GameContent> Load(const std::filesystem::path& contentDir, ContentProblems& problems,
                                           const engine::IMediaDecoder* decoder = nullptr);
    // One level file on its own (sprite names checked against the directory's objects atlas).
    static std::optional<LevelDefinition> LoadLevel(const std::filesystem::path& contentDir,
                                                    const std::string& relativeFile, ContentProblems& problems);
    // The interface pictures of art/ui/ui.json.
    static std::optional<UiPictures> LoadUiArt(const std::filesystem::path& contentDir, ContentProblems& problems);
};

}  // namespace game
