#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "game/currency/CurrencyData.h"

namespace game {

// Configuration asset of one booster kind (content/config/Boosters.json).
class BoostData {
  public:
    std::string _name;              // the asset's own name
    std::int32_t DefaultValue = 0;  // the count a new player starts with
    engine::SpritePtr Icon;
    std::string _id;
    std::int32_t _costInShop = 300;
    CurrencyDataPtr _targetCurrency;
    std::string _nameReadable;
    std::string _description;

    const std::string& Id() const { return _id; }
    std::int32_t Cost() const { return _costInShop; }
    const CurrencyDataPtr& Currency() const { return _targetCurrency; }
    // The readable name, else the asset's own name.
    const std::string& DisplayName() const { return _nameReadable.empty() ? _name : _nameReadable; }
    const std::string& Description() const { return _description; }
};
using BoostDataPtr = std::shared_ptr<const BoostData>;
// The configured boosters, bound once in the app-wide container.
using BoostDataList = std::vector<BoostDataPtr>;

}  // namespace game
