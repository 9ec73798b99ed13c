#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace game {

// Configuration asset of one currency (content/config/Currencies.json). Fields are configured;
// read them through the properties.
class CurrencyData {
  public:
    std::string _id;
    bool _isInfinite = true;
    std::int32_t _maxCount = 0;  // used only when not infinite
    engine::SpritePtr _icon;
    engine::Color _textColor = engine::Color::White();
    std::string _displayName;

    const std::string& Id() const { return _id; }
    bool IsInfinite() const { return _isInfinite; }
    std::int32_t MaxCount() const { return _maxCount; }
    const engine::SpritePtr& Icon() const { return _icon; }
    engine::Color TextColor() const { return _textColor; }
    const std::string& DisplayName() const { return _displayName; }
};
using CurrencyDataPtr = std::shared_ptr<const CurrencyData>;
// The configured currencies, bound once in the app-wide container.
using CurrencyDataList = std::vector<CurrencyDataPtr>;

}  // namespace game
