#include "engine/platform/headless/HeadlessPlatform.h"

#include <fstream>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Reads a PNG's or JPEG's pixel size from its header, so headless runs know sprite sizes without decoding.
bool ImageSize(const std::filesystem::path& path, int& w, int& h) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<unsigned char> head(64 * 1024);
    in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
    std::size_t n = static_cast<std::size_t>(in.gcount());
    if (n >= 24 && head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G') {
        w = (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19];
        h = (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23];
        return w > 0 && h > 0;
    }
    if (n >= 4 && head[0] == 0xFF && head[1] == 0xD8) {
        std::size_t i = 2;
        while (i + 9 < n) {
            if (head[i] != 0xFF) {
                ++i;
                continue;
            }
            unsigned char marker = head[i + 1];
            std::size_t len = (head[i + 2] << 8) | head[i + 3];
            if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
                h = (head[i + 5] << 8) | head[i + 6];
                w = (head[i + 7] << 8) | head[i + 8];
                return w > 0 && h > 0;
            }
            i += 2 + len;
        }
    }
    return false;
}

std::size_t Utf8Length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

std::shared_ptr<Texture> NullRenderer::LoadTexture(const std::filesystem::path& path) {
    int w = 0, h = 0;
    if (!ImageSize(path, w, h)) {
        Log::Error("Cannot load texture " + path.string());
        return nullptr;
    }
    return std::make_shared<Texture>(w, h, path.string());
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
    while (!queued_.empty()) {
        out.push_back(queued_.front());
        queued_.pop_front();
    }
    return !quitRequested_;
}

void HeadlessPlatform::PointerDown(std::int64_t finger, Vec2 screen) {
    queued_.push_back({PointerEvent::Type::Down, finger, screen});
    down_.push_back({finger, screen});
    mouse_ = screen;
}

void HeadlessPlatform::PointerMove(std::int64_t finger, Vec2 screen) {
    queued_.push_back({PointerEvent::Type::Move, finger, screen});
    for (auto& d : down_)
        if (d.first == finger) d.second = screen;
    mouse_ = screen;
}

void HeadlessPlatform::PointerUp(std::int64_t finger, Vec2 screen) {
    queued_.push_back({PointerEvent::Type::Up, finger, screen});
    std::erase_if(down_, [finger](auto& d) { return d.first == finger; });
    mouse_ = screen;
}

void HeadlessPlatform::PointerUp(std::int64_t finger) {
    Vec2 at = mouse_;
    for (auto& d : down_)
        if (d.first == finger) at = d.second;
    PointerUp(finger, at);
}

}  // namespace engine
