#pragma once
#include "game/save/LevelSaveData.h"

namespace game {

class GameSaver;
class SceneLoader;

// The theme being played and its saved progress, as the level's start, end and analytics read them.
struct LevelProgress {
    // The loader's current theme; 0 when the scene has no loader.
    static int CurrentTheme(const SceneLoader* loader);
    // The saved progress of the theme (created when missing; a negative index reads theme 0).
    static LevelSaveData& ThemeData(GameSaver& saver, int theme);
    // The level number shown to people: the theme's LevelIndex + 1.
    static int LevelNumber(GameSaver& saver, int theme) { return ThemeData(saver, theme).LevelNumberView(); }
};

}  // namespace game
