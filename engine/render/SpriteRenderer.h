#pragma once
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// Draws a sprite at its object's transform. Lower sorting orders draw first; equal orders draw
// in creation order.
class SpriteRenderer : public Component {
  public:
    HOG_CLONEABLE(SpriteRenderer)
    SpriteRenderer();
    SpriteRenderer(const SpriteRenderer& other);
    ~SpriteRenderer() override;

    SpritePtr sprite;
    Color color = Color::White();
    int sortingOrder = 0;
    bool flipX = false, flipY = false;
    MaskInteraction maskInteraction = MaskInteraction::None;
    // Named material values (effects read them, e.g. an outline strength).
    std::map<std::string, float> materialFloats;

    // World-space corners of the drawn quad (counter-clockwise from lower-left).
    void WorldCorners(Vec2 out[4]) const;
    // The same, with the transform's local-to-world matrix already at hand (the renderer has it).
    void WorldCorners(const Affine2D& localToWorld, Vec2 out[4]) const;
    Rect WorldBounds() const;
    // Size of the sprite in world units before the transform's scale.
    Vec2 LocalSize() const { return sprite ? sprite->WorldSize() : Vec2{}; }
    std::uint64_t creationIndex() const { return creationIndex_; }

  private:
    std::uint64_t creationIndex_;
};

// Clips renderers whose maskInteraction asks for it to this object's world rectangle.
class SpriteMask : public Component {
  public:
    HOG_CLONEABLE(SpriteMask)
    SpriteMask();
    ~SpriteMask() override;
    Vec2 size{1, 1};  // world units before scale, centred on the object
    Rect WorldRect() const;
};

}  // namespace engine
