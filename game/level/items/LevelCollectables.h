#pragma once
#include <memory>
#include <vector>

#include "engine/render/Texture.h"
#include "game/level/items/CollectableContent.h"

namespace game {

class CurrencyData;  // the currency system's description of a currency

// Configuration asset of one level: how many objects are on the field and what finishing pays.
struct LevelCollectables {
    int MaxCountOnField = 5;
    int MaxCountAtSegment = 2;
    int MinCountSegment = 1;
    int Reward = 80;
    // The currency the reward is paid in; none until currencies exist in the content.
    std::shared_ptr<const CurrencyData> Currency;
    // Authoring lists; nothing reads them at run time.
    std::vector<engine::SpritePtr> Icons;
    std::vector<CollectableContentPtr> Collectables;
};
using LevelCollectablesPtr = std::shared_ptr<const LevelCollectables>;

}  // namespace game
