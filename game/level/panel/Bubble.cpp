#include "game/level/panel/Bubble.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void Bubble::OnCloned(const engine::CloneMap& map) {
    _name.Remap(map);
    _count.Remap(map);
}

void Bubble::Set(const std::string& name, const std::string& count) {
    if (auto* text = _name.Get()) text->SetText(name);
    if (auto* text = _count.Get()) text->SetText(count);
}

void Bubble::SetWorldPosition(engine::Vec3 world) {
    _world = world;
    Place();
}

void Bubble::OnEnable() {
    // A short pop each time the pool hands the label out.
    engine::Transform& t = transform();
    t.SetLocalScale({0.3f, 0.3f, 1});
    engine::TransformTweens::Scale(t, {1, 1, 1}, 0.25f).SetEase(engine::Ease::OutBack);
}

void Bubble::LateUpdate() {
    Place();
}

void Bubble::Place() {
    engine::Camera* cam = engine::Camera::main();
    if (!_world || !cam) return;
    engine::Vec3 screen = cam->WorldToScreenPoint(*_world);
    transform().SetPosition({screen.x, screen.y, 0});
}

}  // namespace game
