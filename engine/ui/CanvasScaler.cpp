#include "engine/ui/CanvasScaler.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(Vec2 screen, float density) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor * (scaleWithDensity ? density : 1.0f);
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    // Blend in log space so that matching halfway between a 2x wider and a 2x taller screen gives 1.
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    float m = Mathf::Clamp01(matchWidthOrHeight);
    return std::pow(2.0f, logW + (logH - logW) * m);
}

}  // namespace engine
