#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Scales a root canvas so one layout fits many screens. ScaleWithScreenSize: the scale moves between
// width ratio and height ratio to the reference resolution (0 = match width, 1 = match height, blended
// logarithmically). ConstantPixelSize: a fixed scale factor (multiplied by the screen density when
// scaleWithDensity is set).
class CanvasScaler : public Component {
  public:
    HOG_CLONEABLE(CanvasScaler)
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // ConstantPixelSize only
    bool scaleWithDensity = false;

    // Screen pixels per canvas unit for a screen of this size.
    float ComputeScaleFactor(Vec2 screenSize, float density = 1) const;
};

}  // namespace engine
