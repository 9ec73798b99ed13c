#include "engine/platform/headless/HeadlessPlatform.h"

#include <vector>

#include "engine/assets/MediaFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
std::size_t Utf8Length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

std::shared_ptr<Texture> NullRenderer::LoadTexture(const std::filesystem::path& path) {
    // The size from the header, through the same checked reader as a real renderer, without decoding.
    PictureFile picture = ReadPictureFile(path);
    if (!picture.ok()) {
        Log::Error("Cannot load texture " + path.string() + ": " + picture.error);
        return nullptr;
    }
    return std::make_shared<Texture>(picture.width, picture.height, path.string());
}

std::shared_ptr<Texture> NullRenderer::RenderText(const std::filesystem::path& font, int pixelSize,
                                                  const std::string& utf8) {
    Vec2 size = MeasureText(font, pixelSize, utf8);
    return std::make_shared<Texture>(static_cast<int>(size.x), static_cast<int>(size.y), "text:" + utf8);
}

Vec2 NullRenderer::MeasureText(const std::filesystem::path&, int pixelSize, const std::string& utf8) {
    return {static_cast<float>(Utf8Length(utf8)) * pixelSize * 0.55f, pixelSize * 1.2f};
}

bool NullRenderer::SaveScreenshot(const std::filesystem::path& file) {
    Log::Error("This renderer draws nothing; no screenshot written to " + file.string());
    return false;
}

std::shared_ptr<AudioClip> NullAudio::LoadClip(const std::filesystem::path& path) {
    return std::make_shared<AudioClip>(path.stem().string());
}

HeadlessPlatform::HeadlessPlatform(Vec2 screenSize, IRenderer* renderer)
    : screen_(screenSize), renderer_(renderer) {}

Rect HeadlessPlatform::SafeArea() const {
    return hasSafeArea_ ? safeArea_ : Rect{0, 0, screen_.x, screen_.y};
}

bool HeadlessPlatform::PollEvents(std::vector<PointerEvent>& out) {
    queued_.MoveInto(out);
    return !quitRequested_;
}

void HeadlessPlatform::Inject(const PointerEvent& event) {
    queued_.Inject(event);
    const std::int64_t finger = event.fingerId;
    switch (event.type) {
        case PointerEvent::Type::Down:
            down_.push_back({finger, event.position});
            break;
        case PointerEvent::Type::Move:
            for (auto& d : down_)
                if (d.first == finger) d.second = event.position;
            break;
        case PointerEvent::Type::Up:
        case PointerEvent::Type::Cancel:
            std::erase_if(down_, [finger](auto& d) { return d.first == finger; });
            break;
    }
    mouse_ = event.position;
}

void HeadlessPlatform::PointerUp(std::int64_t finger) {
    Vec2 at = mouse_;
    for (auto& d : down_)
        if (d.first == finger) at = d.second;
    PointerUp(finger, at);
}

}  // namespace engine
