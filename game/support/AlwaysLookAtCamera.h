#pragma once
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

// Keeps its object turned as the camera is (world-space labels stay upright on a turned camera).
// Without a camera it switches its object off on its first frame.
class AlwaysLookAtCamera : public engine::Component {
  public:
    HOG_CLONEABLE(AlwaysLookAtCamera)

    engine::Ref<engine::Camera> camera;

    void OnCloned(const engine::CloneMap& map) override { camera.Remap(map); }

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    engine::Ref<engine::SceneObject> _cameraObject;
};

}  // namespace game
