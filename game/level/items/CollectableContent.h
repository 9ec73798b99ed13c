#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace game {

// Configuration asset of one item kind. The icon's name is the kind's key: two icon assets with the
// same name are one kind (see CollectableObjectsList).
struct CollectableContent {
    engine::SpritePtr Icon;
    std::string Name;
};
using CollectableContentPtr = std::shared_ptr<const CollectableContent>;

}  // namespace game
