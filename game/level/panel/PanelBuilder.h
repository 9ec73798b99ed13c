#pragma once
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace game {

class CollectableObjectsListUI;
class CollectedEffect;
class LevelProgressbar;
class ProgressText;

// What BuildLevelHud made (all owned by the canvas's scene objects).
struct LevelHud {
    CollectableObjectsListUI* panel = nullptr;
    engine::ScrollRect* scroll = nullptr;
    CollectedEffect* effect = nullptr;
    LevelProgressbar* progressbar = nullptr;
    ProgressText* progressText = nullptr;
};

// Builds the level's interface into a canvas's root rectangle: the item panel along the bottom of the
// safe area (slots made from a template on the panel's first frame), the collect labels' layer, and the
// progress bar and "collected/total" text near the top (below a 150-unit top bar).
//
// Call it while the level's objects are still inactive and before the scene context injects them: the
// components take their services at injection (CollectableObjectsList, CollectableMoveHandler from the
// level installer; an object pool, bound here into the scene's context when it has none). Loads
// content/art/ui/ui.json pictures and content/sounds/pick.wav.
LevelHud BuildLevelHud(engine::RectTransform& canvasRoot);

}  // namespace game
