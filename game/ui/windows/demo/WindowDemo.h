#pragma once
#include <memory>

namespace engine {
class Scene;
}

namespace game {

class WindowData;

// A test window: a panel with a title, a text and two buttons, opened with a scale-and-fade and closed by
// running the same tweens backward, over a backdrop with a button that opens it again. The scene gets its
// own container with the windows controller; the window opens on the scene's first frame.
// Register it as a scene: engine.RegisterScene("window-demo", game::BuildWindowDemo).
void BuildWindowDemo(engine::Scene& scene);

// The asset of the demo window.
std::shared_ptr<const WindowData> WindowDemoData();

// Seconds the opening takes.
inline constexpr float WINDOW_DEMO_OPEN_TIME = 0.4f;

}  // namespace game
