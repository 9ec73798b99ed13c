#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

// Clips the drawing and the touches of everything below it to its rectangle (axis-aligned, in screen
// pixels).
class RectMask2D : public Component {
  public:
    HOG_CLONEABLE(RectMask2D)
    Rect ClipRect() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
