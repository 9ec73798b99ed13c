#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A grey-out effect on the image of the same object: with mode Greyscale the image is drawn from a
// desaturated copy of its picture, blended over the picture by `strength` (0 none, 1 fully grey).
// Where the renderer cannot make a grey copy (pictures made in memory), the colour is greyed instead.
class GreyscaleEffect : public Component {
  public:
    HOG_CLONEABLE(GreyscaleEffect)
    enum class Mode { None, Greyscale };

    Mode mode = Mode::Greyscale;
    float strength = 1;

    // How grey the image is drawn: 0 with mode None.
    float Amount() const { return mode == Mode::Greyscale ? Mathf::Clamp01(strength) : 0.0f; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
