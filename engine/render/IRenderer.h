#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// What the engine asks of a backend's renderer. Screen coordinates are pixels with the origin at the
// lower-left corner and y up; backends flip as they need.
class IRenderer {
  public:
    virtual ~IRenderer() = default;

    // Null (and an error logged naming the file) when the file cannot be read.
    virtual std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& path) = 0;
    // A grey-scale copy of a picture file (each pixel's luminance, alpha kept); null when this renderer
    // cannot make one.
    virtual std::shared_ptr<Texture> LoadGreyscaleTexture(const std::filesystem::path& path) {
        return nullptr;
    }
    // A texture from RGBA pixels (row-major, top row first, 0xRRGGBBAA).
    virtual std::shared_ptr<Texture> CreateTexture(int width, int height,
                                                   const std::vector<std::uint32_t>& rgba) = 0;
    // One line of UTF-8 text rendered with a TrueType font at a pixel size; null on failure.
    virtual std::shared_ptr<Texture> RenderText(const std::filesystem::path& font, int pixelSize,
                                                const std::string& utf8) = 0;
    // Width and height in pixels of the text as RenderText would draw it.
    virtual Vec2 MeasureText(const std::filesystem::path& font, int pixelSize, const std::string& utf8) = 0;

    virtual void BeginFrame(Color clear) = 0;
    // Draws src (texture pixels, y down) into a quad of the given centre and size, rotated
    // counter-clockwise by angleDeg about its centre, tinted by color.
    virtual void DrawTexture(const Texture& texture, const Rect& src, Vec2 center, Vec2 size, float angleDeg,
                             Color color, bool flipX = false, bool flipY = false) = 0;
    virtual void FillRect(const Rect& screen, Color color) = 0;
    // Clips later draws to the rectangle (intersected with any clip already pushed).
    virtual void PushClip(const Rect& screen) = 0;
    virtual void PopClip() = 0;
    virtual void EndFrame() = 0;
    // Writes the last frame as PNG; false (and an error logged) on failure.
    virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;

    virtual int DrawCallsLastFrame() const = 0;
};

}  // namespace engine
