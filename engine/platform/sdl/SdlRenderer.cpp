#include "engine/platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

SDL_Surface* DecodeSdlPicture(const PictureFile& picture, std::string& why) {
    SDL_RWops* rw = SDL_RWFromConstMem(picture.bytes.data(), static_cast<int>(picture.bytes.size()));
    SDL_Surface* surface =
        rw ? IMG_LoadTyped_RW(rw, 1, picture.format == PictureFile::Format::Png ? "PNG" : "JPG") : nullptr;
    if (!surface) {
        why = std::string("does not decode: ") + IMG_GetError();
        return nullptr;
    }
    if (surface->w != picture.width || surface->h != picture.height) {
        why = "decodes to " + std::to_string(surface->w) + "x" + std::to_string(surface->h) +
              ", not the size its header gives";
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

namespace {
Uint8 To8(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void EnsureTtf() {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("TTF_Init failed: ") + TTF_GetError());
}
void EnsureImage() {
    static bool done = false;
    if (!done) {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        done = true;
    }
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* offscreen)
    : renderer_(renderer), offscreen_(offscreen) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    outputHeight_ = OutputSize().y;
    EnsureTtf();
    EnsureImage();
}

SdlRenderer::~SdlRenderer() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (offscreen_) SDL_FreeSurface(offscreen_);
}

Vec2 SdlRenderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::shared_ptr<Texture> SdlRenderer::LoadTexture(const std::filesystem::path& path) {
    // Read through the checked reader (regular files of a bounded size and picture size only), then
    // decoded from memory.
    PictureFile picture = ReadPictureFile(path);
    std::string why;
    SDL_Surface* surface = picture.ok() ? DecodeSdlPicture(picture, why) : nullptr;
    if (!surface) {
        Log::Error("Cannot load texture " + path.string() + ": " + (picture.ok() ? why : picture.error));
        return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!tex) {
        Log::Error("Cannot create texture " + path.string() + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(tex, w, h, path.string());
}

std::shared_ptr<Texture> SdlRenderer::LoadGreyscaleTexture(const std::filesystem::path& path) {
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded) {
        Log::Error("Cannot load texture " + path.string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!surface) return nullptr;
    SDL_LockSurface(surface);
    // RGBA32 is the bytes R, G, B, A in memory on every machine.
    for (int y = 0; y < surface->h; ++y) {
        auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < surface->w; ++x) {
            Uint8* p = row + x * 4;
            auto l = static_cast<Uint8>(std::lround(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]));
            p[0] = p[1] = p[2] = l;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(tex, w, h, path.string() + "#grey");
}

std::shared_ptr<Texture> SdlRenderer::CreateTexture(int width, int height,
                                                    const std::vector<std::uint32_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width) * height) return nullptr;
    SDL_Texture* tex =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!tex) return nullptr;
    SDL_UpdateTexture(tex, nullptr, rgba.data(), width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return std::make_shared<SdlTexture>(tex, width, height, "pixels");
}

TTF_Font* SdlRenderer::Font(const std::filesystem::path& path, int size) {
    auto key = std::make_pair(path.string(), size);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path.string().c_str(), size);
    if (!font) Log::Error("Cannot open font " + path.string() + ": " + TTF_GetError());
    fonts_[key] = font;
    return font;
}

std::shared_ptr<Texture> SdlRenderer::RenderText(const std::filesystem::path& fontPath, int pixelSize,
                                                 const std::string& utf8) {
    TTF_Font* font = Font(fontPath, std::max(1, pixelSize));
    if (!font || utf8.empty()) return nullptr;
    // White text: the draw call tints it to the wanted colour.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    SDL_Texture* tex = SDL_CreateTextureFromSurface(renderer_, surface);
    int w = surface->w, h = surface->h;
    SDL_FreeSurface(surface);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return std::make_shared<SdlTexture>(tex, w, h, "text");
}

Vec2 SdlRenderer::MeasureText(const std::filesystem::path& fontPath, int pixelSize, const std::string& utf8) {
    TTF_Font* font = Font(fontPath, std::max(1, pixelSize));
    if (!font) return {};
    int w = 0, h = 0;
    TTF_SizeUTF8(font, utf8.c_str(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::BeginFrame(Color clear) {
    drawCalls_ = 0;
    outputHeight_ = OutputSize().y;  // the window may have been resized since the last frame
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, To8(clear.r), To8(clear.g), To8(clear.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::DrawTexture(const Texture& texture, const Rect& src, Vec2 center, Vec2 size, float angleDeg,
                              Color color, bool flipX, bool flipY) {
    auto* t = dynamic_cast<const SdlTexture*>(&texture);
    if (!t || !t->handle) return;
    float H = outputHeight_;
    SDL_Rect s{static_cast<int>(src.x), static_cast<int>(src.y), static_cast<int>(src.w),
               static_cast<int>(src.h)};
    SDL_FRect d{center.x - size.x * 0.5f, H - center.y - size.y * 0.5f, size.x, size.y};
    SDL_SetTextureColorMod(t->handle, To8(color.r), To8(color.g), To8(color.b));
    SDL_SetTextureAlphaMod(t->handle, To8(color.a));
    int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    // SDL turns clockwise on a y-down screen; ours is counter-clockwise on y-up.
    SDL_RenderCopyExF(renderer_, t->handle, &s, &d, -angleDeg, nullptr, static_cast<SDL_RendererFlip>(flip));
    ++drawCalls_;
}

void SdlRenderer::FillRect(const Rect& screen, Color color) {
    float H = outputHeight_;
    SDL_FRect d{screen.x, H - screen.y - screen.h, screen.w, screen.h};
    SDL_SetRenderDrawColor(renderer_, To8(color.r), To8(color.g), To8(color.b), To8(color.a));
    SDL_RenderFillRectF(renderer_, &d);
    ++drawCalls_;
}

void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& c = clips_.back();
    float H = outputHeight_;
    SDL_Rect r{static_cast<int>(std::floor(c.x)), static_cast<int>(std::floor(H - c.yMax())),
               static_cast<int>(std::ceil(c.w)), static_cast<int>(std::ceil(c.h))};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::PushClip(const Rect& screen) {
    clips_.push_back(clips_.empty() ? screen : clips_.back().Intersect(screen));
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (!clips_.empty()) clips_.pop_back();
    ApplyClip();
}

void SdlRenderer::EndFrame() {
    lastDrawCalls_ = drawCalls_;
    SDL_RenderPresent(renderer_);
}

bool SdlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    Vec2 size = OutputSize();
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    std::string why;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) != 0) {
        why = SDL_GetError();
    } else {
        // Written next to the file and renamed over it once read back whole, so a full disk never leaves
        // a cut picture behind. No folder is made: the caller names one that exists.
        auto temp = file;
        temp += ".part";
        if (IMG_SavePNG(shot, temp.string().c_str()) != 0) {
            why = IMG_GetError();
        } else if (PictureFile back = ReadPictureFile(temp); !back.ok() || back.width != w || back.height != h) {
            why = back.ok() ? "the written picture has the wrong size" : "the written picture " + back.error;
        } else {
            std::error_code ec;
            std::filesystem::rename(temp, file, ec);
            if (ec) why = ec.message();
        }
        std::error_code ignored;
        if (!why.empty()) std::filesystem::remove(temp, ignored);
    }
    if (!why.empty()) Log::Error("Cannot write screenshot " + file.string() + ": " + why);
    SDL_FreeSurface(shot);
    return why.empty();
}

}  // namespace engine
