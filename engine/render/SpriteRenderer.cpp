#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

namespace engine {

SpriteRenderer::SpriteRenderer() : creationIndex_(Engine::Current().NextCreationIndex()) {
    Engine::Current().spriteRenderers.push_back(this);
}

SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Component(other),
      sprite(other.sprite),
      color(other.color),
      sortingOrder(other.sortingOrder),
      flipX(other.flipX),
      flipY(other.flipY),
      maskInteraction(other.maskInteraction),
      materialFloats(other.materialFloats),
      creationIndex_(Engine::Current().NextCreationIndex()) {
    Engine::Current().spriteRenderers.push_back(this);
}

SpriteRenderer::~SpriteRenderer() {
    if (auto* e = Engine::CurrentOrNull()) {
        auto& list = e->spriteRenderers;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

void SpriteRenderer::WorldCorners(Vec2 out[4]) const {
    WorldCorners(transform().LocalToWorld(), out);
}

void SpriteRenderer::WorldCorners(const Affine2D& m, Vec2 out[4]) const {
    Vec2 size = LocalSize();
    Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    out[0] = m.Apply({x0, y0, 0}).xy();
    out[1] = m.Apply({x1, y0, 0}).xy();
    out[2] = m.Apply({x1, y1, 0}).xy();
    out[3] = m.Apply({x0, y1, 0}).xy();
}

Rect SpriteRenderer::WorldBounds() const {
    Vec2 c[4];
    WorldCorners(c);
    return Rect::Bounds(c, 4);
}

SpriteMask::SpriteMask() {
    Engine::Current().spriteMasks.push_back(this);
}

SpriteMask::~SpriteMask() {
    if (auto* e = Engine::CurrentOrNull()) {
        auto& list = e->spriteMasks;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

Rect SpriteMask::WorldRect() const {
    Vec3 p = transform().position();
    Vec3 s = transform().lossyScale();
    float w = size.x * std::fabs(s.x), h = size.y * std::fabs(s.y);
    return {p.x - w / 2, p.y - h / 2, w, h};
}

}  // namespace engine
