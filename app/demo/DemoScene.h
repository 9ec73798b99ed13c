#pragma once
#include "engine/scene/Scene.h"

namespace app {
// A large generated picture with a few hundred sprites and a draggable, pinch-zoomable camera.
void BuildDemoScene(engine::Scene& scene);
}  // namespace app
