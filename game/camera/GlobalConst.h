#pragma once

namespace game {

// Constants shared by the camera's pan and zoom.
struct GlobalConst {
    // Pixels times zoom to world units for a drag; pixels to zoom for a pinch.
    static constexpr float ScreenConvertValue = 0.01f;
    // Gain of the pull that keeps the pinched point under the fingers.
    static constexpr float ZoomSensitivity = 5.0f;
};

}  // namespace game
