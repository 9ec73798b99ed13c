#pragma once
#include <string>
#include <vector>

#include "engine/render/Texture.h"

namespace game {

// A scene reference: the scene's path; empty means no scene is set.
using SceneReference = std::string;

// One theme (an "episode" to the player).
struct ThemePack {
    std::string Name;
    engine::SpritePtr Preview;
    std::string PreviewFile;
    int NextThemeUnlocksAfter = 3;
    std::vector<SceneReference> Levels;
};

// The game's themes and its menu scene. A theme's index here is its index everywhere
// (save entries, the current theme, analytics).
struct LevelsContainer {
    SceneReference MainMenu = "Menu";
    std::vector<ThemePack> Themes;
};

}  // namespace game
