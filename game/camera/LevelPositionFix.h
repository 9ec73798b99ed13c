#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace game {

// When the level loads: moves every hidden object's origin onto its picture (the picture's local offset
// goes into the object's position, the collider's offset is cleared), so positions, the view test of
// item activation and the camera moves aim at what the player sees.
class LevelPositionFix : public engine::Component {
  public:
    HOG_CLONEABLE(LevelPositionFix)
    // The same, on demand (the content editor's command); returns how many objects moved.
    static int Apply(engine::Scene& scene);

  protected:
    void Awake() override;
};

}  // namespace game
