#include "game/camera/MovementArea.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/level/wrongtap/WrongObject.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void MovementArea::OnCloned(const engine::CloneMap& map) {
    _back.Remap(map);
    colliderBounds.Remap(map);
    _leftUpper.Remap(map);
    _rightLower.Remap(map);
}

void MovementArea::Awake() {
    if (!_back) FindBackground();
}

void MovementArea::FindBackground() {
    engine::Scene* scene = gameObject().scene();
    if (!scene) return;
    for (auto* root : scene->RootObjects()) {
        if (auto* wrong = root->GetComponentInChildren<WrongObject>(true)) {
            colliderBounds.Reset(wrong->gameObject().GetComponent<engine::BoxCollider2D>());
            _back.Reset(wrong->gameObject().GetComponent<engine::SpriteRenderer>());
            return;
        }
    }
}

Vec2 MovementArea::LeftUpper() const {
    return _leftUpper ? _leftUpper->transform().position().xy() : Vec2{};
}

Vec2 MovementArea::RightLower() const {
    return _rightLower ? _rightLower->transform().position().xy() : Vec2{};
}

Vec3 MovementArea::ClampPosition(Vec3 point, Vec2 offsets) const {
    if (!HasCorners()) return point;
    Vec2 lu = LeftUpper(), rl = RightLower();
    float hx = offsets.x / 2, hy = offsets.y / 2;
    // A view wider (taller) than the rectangle fits on neither side: it sits at the left (top) edge. The
    // plain two-sided test would send it to the right edge from some points and back to the left from
    // there, so the camera would jump between the two on every pan step.
    if (2 * hx >= rl.x - lu.x)
        point.x = lu.x + hx;
    else if (point.x - hx < lu.x)
        point.x = lu.x + hx;
    else if (point.x + hx > rl.x)
        point.x = rl.x - hx;
    if (2 * hy >= lu.y - rl.y)
        point.y = lu.y - hy;
    else if (point.y + hy > lu.y)
        point.y = lu.y - hy;
    else if (point.y - hy < rl.y)
        point.y = rl.y + hy;
    return point;
}

Vec3 MovementArea::GetCenterPosition() const {
    Vec2 lu = LeftUpper(), rl = RightLower();
    return {(lu.x + rl.x) / 2, (lu.y + rl.y) / 2, -10};
}

Vec3 MovementArea::GetFrameSize() const {
    if (!colliderBounds || !_back) {
        engine::Log::Error("MovementArea: no map background to measure");
        return {};
    }
    float scale = _back->transform().lossyScale().x;
    return {colliderBounds->size.x * scale, colliderBounds->size.y * scale, 0};
}

}  // namespace game
