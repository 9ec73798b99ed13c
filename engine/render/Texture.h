#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A picture loaded by the renderer. The backend keeps its own handle; headless textures have only a size.
class Texture {
  public:
    Texture(int width, int height, std::string path)
        : width_(width), height_(height), path_(std::move(path)) {}
    virtual ~Texture() = default;
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }

  private:
    int width_, height_;
    std::string path_;
};

// A region of a texture with a pivot and a scale: pixelsPerUnit texture pixels make one world unit.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;               // in texture pixels, origin at the texture's top-left, y down
    Vec2 pivot{0.5f, 0.5f};  // 0..1 of the rect, from its lower-left corner
    float pixelsPerUnit = 100;
    std::array<float, 4> border{0, 0, 0, 0};  // left, bottom, right, top in pixels (sliced images)
    // Optional convex outline of the opaque pixels, in pixels relative to the rect's top-left (y down).
    std::vector<Vec2> hull;

    Vec2 WorldSize() const { return {rect.w / pixelsPerUnit, rect.h / pixelsPerUnit}; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
