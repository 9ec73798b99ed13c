#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/content/EconomyDefinitions.h"

namespace game {

// A hidden object as placed by the designer.
struct ObjectDefinition {
    std::string id;
    std::string kind;     // the Icon of one of the level's kinds
    std::string picture;  // sprite name in the objects atlas
    engine::Vec2 position;
    float scale = 1;
    float rotation = 0;
    int order = 100;
};

// Clutter that hides the objects; it cannot be collected.
struct DecoyDefinition {
    std::string picture;
    engine::Vec2 position;
    float scale = 1;
    float rotation = 0;
    int order = 50;
};

// A pile of coins placed on the map: tapping it pays `amount` of `currency` once per level.
struct CoinDefinition {
    std::string id;  // unique across the whole game, like hidden objects' ids
    engine::Vec2 position;
    int amount = 1;
    std::string currency;  // a configured currency id; the level's settings.Currency when not given
    bool rv = false;       // a pile paid only for a rewarded video
    int order = 0;         // sorting order; when not given, above every decoy and hidden object
};

struct KindDefinition {
    std::string Name;
    std::string Icon;  // sprite name in the objects atlas; the kind's key
};

// One level file, as read from content/levels/*.json.
struct LevelDefinition {
    std::string file;  // path relative to the content directory
    std::string name;
    int theme = 0;
    int level = 0;
    // Map picture and its world rectangle (lower-left x, y; width, height).
    std::string mapPicture;
    float pixelsPerUnit = 100;
    engine::Rect mapRect;
    engine::Vec2 areaLeftBottom, areaRightTop;
    // Camera: the largest orthographic size (the smallest is half of it).
    float zoomMax = 10;
    float dragSensitivity = 1;
    float zoomSensitivity = 1;
    int segmentColumns = 4, segmentRows = 6;
    // Level settings.
    int MaxCountOnField = 5;
    int MaxCountAtSegment = 2;
    int MinCountSegment = 1;
    int Reward = 80;
    std::string Currency = "Coins";
    std::vector<KindDefinition> kinds;
    std::vector<ObjectDefinition> objects;
    std::vector<DecoyDefinition> decoys;
    std::vector<CoinDefinition> coins;
};

struct ThemeDefinition {
    std::string Name;
    std::string Preview;  // picture file relative to the content directory
    int NextThemeUnlocksAfter = 3;
    std::vector<std::string> Levels;  // level files relative to the content directory
};

// One interface picture of art/ui/ui.json.
struct UiPictureDefinition {
    std::string file;  // relative to the content directory
    int width = 0, height = 0;
    std::array<float, 4> border{0, 0, 0, 0};  // 9-slice insets in pixels: left, top, right, bottom
    bool hasHotspot = false;
    engine::Vec2 hotspot;  // pixels from the top-left (the hand's fingertip)
};
using UiPictures = std::map<std::string, UiPictureDefinition>;

// Everything the game loads from its content directory.
struct GameContent {
    std::string directory;
    std::vector<ThemeDefinition> themes;
    std::vector<LevelDefinition> levels;  // every level file named by a theme, in theme order
    UiPictures uiPictures;
    CurrencyConfig currencies;
    BoosterConfig boosters;
    AdConfig ads;
    const LevelDefinition* FindLevel(const std::string& file) const {
        for (auto& l : levels)
            if (l.file == file) return &l;
        return nullptr;
    }
};

}  // namespace game
