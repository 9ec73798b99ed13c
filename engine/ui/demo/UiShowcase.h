#pragma once

namespace engine {

class Scene;

// Builds a screen with every interface control (buttons in their three looks, toggles, a slider, filled
// and radial bars, a sliced panel, a horizontal item row and a vertical list in scroll views, wrapped and
// accented texts, a faded canvas group, and a toast on a higher canvas), laid out for 1080x1920 and kept
// inside the screen's safe area. Register it as a scene: engine.RegisterScene("ui-showcase",
// BuildUiShowcase).
void BuildUiShowcase(Scene& scene);

}  // namespace engine
