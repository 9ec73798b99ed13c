#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace game {

// The interface pictures listed in content/art/ui/ui.json, and the palette the screens share.
class UiArt {
  public:
    static engine::SpritePtr Get(const std::string& name);
    static engine::SpritePtr ObjectSprite(const std::string& name);

    static constexpr engine::Color Ink = engine::Color::Rgb(255, 255, 255);
    static constexpr engine::Color DarkInk = engine::Color::Rgb(60, 44, 30);
    static constexpr engine::Color Accent = engine::Color::Rgb(242, 153, 48);
    static constexpr engine::Color Green = engine::Color::Rgb(88, 180, 84);
    static constexpr engine::Color Backdrop = engine::Color::Rgb(38, 48, 74);
};

}  // namespace game
