#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/MediaFile.h"
#include "engine/render/IRenderer.h"

namespace engine {

// The picture's pixels as a surface the caller frees; null (and `why`) when they do not decode whole.
SDL_Surface* DecodeSdlPicture(const PictureFile& picture, std::string& why);

class SdlTexture : public Texture {
  public:
    SdlTexture(SDL_Texture* t, int w, int h, std::string path) : Texture(w, h, std::move(path)), handle(t) {}
    ~SdlTexture() override {
        if (handle) SDL_DestroyTexture(handle);
    }
    SDL_Texture* handle;
};

// Draws through an SDL_Renderer: a window's, or a software one into a surface (offscreen).
class SdlRenderer : public IRenderer {
  public:
    // Takes ownership of the renderer (and of the surface, when drawing offscreen).
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* offscreen);
    ~SdlRenderer() override;

    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& path) override;
    std::shared_ptr<Texture> LoadGreyscaleTexture(const std::filesystem::path& path) override;
    std::shared_ptr<Texture> CreateTexture(int width, int height,
                                           const std::vector<std::uint32_t>& rgba) override;
    std::shared_ptr<Texture> RenderText(const std::filesystem::path& font, int pixelSize,
                                        const std::string& utf8) override;
    Vec2 MeasureText(const std::filesystem::path& font, int pixelSize, const std::string& utf8) override;
    void BeginFrame(Color clear) override;
    void DrawTexture(const Texture& texture, const Rect& src, Vec2 center, Vec2 size, float angleDeg,
                     Color color, bool flipX, bool flipY) override;
    void FillRect(const Rect& screen, Color color) override;
    void PushClip(const Rect& screen) override;
    void PopClip() override;
    void EndFrame() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    int DrawCallsLastFrame() const override { return lastDrawCalls_; }

  private:
    TTF_Font* Font(const std::filesystem::path& path, int size);
    Vec2 OutputSize() const;
    void ApplyClip();

    SDL_Renderer* renderer_;
    SDL_Surface* offscreen_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::vector<Rect> clips_;
    int drawCalls_ = 0, lastDrawCalls_ = 0;
    float outputHeight_ = 0;  // read once a frame: every draw flips y with it
};

}  // namespace engine
