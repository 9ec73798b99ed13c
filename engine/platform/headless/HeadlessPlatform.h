#pragma once
#include <string>
#include <vector>

#include "engine/input/PointerInjector.h"
#include "engine/platform/IPlatform.h"

namespace engine {

// Draws nothing; remembers what it was asked to draw so tests can look.
class NullRenderer : public IRenderer {
  public:
    std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& path) override;
    // Draws nothing, so a grey copy is the picture's size only.
    std::shared_ptr<Texture> LoadGreyscaleTexture(const std::filesystem::path& path) override {
        return LoadTexture(path);
    }
    std::shared_ptr<Texture> CreateTexture(int width, int height,
                                           const std::vector<std::uint32_t>& rgba) override {
        return std::make_shared<Texture>(width, height, "pixels");
    }
    std::shared_ptr<Texture> RenderText(const std::filesystem::path& font, int pixelSize,
                                        const std::string& utf8) override;
    // Approximates a proportional font: 0.55 of the size per character (UTF-8 aware).
    Vec2 MeasureText(const std::filesystem::path& font, int pixelSize, const std::string& utf8) override;
    void BeginFrame(Color clear) override { drawCalls_ = 0; }
    void DrawTexture(const Texture& texture, const Rect& src, Vec2 center, Vec2 size, float angleDeg,
                     Color color, bool flipX, bool flipY) override {
        ++drawCalls_;
    }
    void FillRect(const Rect& screen, Color color) override { ++drawCalls_; }
    void PushClip(const Rect& screen) override {}
    void PopClip() override {}
    void EndFrame() override { last_ = drawCalls_; }
    bool SaveScreenshot(const std::filesystem::path& file) override;
    int DrawCallsLastFrame() const override { return last_; }

  private:
    int drawCalls_ = 0, last_ = 0;
};

// Plays nothing; records what was played.
class NullAudio : public IAudio {
  public:
    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& path) override;
    void PlayOneShot(const AudioClip& clip, float volume) override { played.push_back(clip.name()); }
    void PlayMusic(const AudioClip* clip, float volume) override { music = clip ? clip->name() : ""; }
    void SetMusicVolume(float volume) override { musicVolume = volume; }
    void SetMasterVolume(float volume) override { master_ = volume; }
    float MasterVolume() const override { return master_; }
    std::vector<std::string> played;
    std::string music;
    float musicVolume = 1;

  private:
    float master_ = 1;
};

// No window: a fixed 1/60 s per frame, and only injected touches (tests, bots, replays): the platform
// is its own pointer injector. Can be given another renderer (for example an offscreen one) to take
// pictures.
class HeadlessPlatform : public IPlatform, public IPointerInjector {
  public:
    explicit HeadlessPlatform(Vec2 screenSize = {720, 1280}, IRenderer* renderer = nullptr);

    bool PollEvents(std::vector<PointerEvent>& out) override;
    double Now() override { return now_; }
    std::optional<float> FixedDelta() const override { return fixedDelta; }
    Vec2 ScreenSize() const override { return screen_; }
    float Density() const override { return density; }
    Rect SafeArea() const override;
    Vec2 MousePosition() const override { return mouse_; }
    bool DrawsEveryFrame() const override { return false; }
    void WaitForNextFrame(int) override { now_ += fixedDelta; }
    bool InternetReachable() const override { return internetReachable; }

    IPointerInjector& Pointers() override { return *this; }
    IRenderer& Renderer() override { return renderer_ ? *renderer_ : nullRenderer_; }
    IAudio& Audio() override { return audio; }
    IHaptics& Haptics() override { return haptics; }

    // ---- scripting: each injected event is delivered at the next frame's poll; the mouse follows it.
    void Inject(const PointerEvent& event) override;
    using IPointerInjector::PointerUp;
    // Lifts the finger where it last was.
    void PointerUp(std::int64_t finger);
    void SetScreenSize(Vec2 size) { screen_ = size; }
    void RequestScreenSize(Vec2 size) override { SetScreenSize(size); }
    void SetSafeArea(Rect area) {
        safeArea_ = area;
        hasSafeArea_ = true;
    }
    void RequestQuit() { quitRequested_ = true; }
    // Lets the next frame see a longer gap (a pause).
    void AdvanceRealTime(double seconds) { now_ += seconds; }

    float fixedDelta = 1.0f / 60.0f;
    float density = 1.0f;
    bool internetReachable = true;
    NullAudio audio;
    IHaptics haptics;

  private:
    Vec2 screen_;
    Rect safeArea_{};
    bool hasSafeArea_ = false;
    double now_ = 0;
    Vec2 mouse_{};
    PointerQueue queued_;
    std::vector<std::pair<std::int64_t, Vec2>> down_;
    bool quitRequested_ = false;
    IRenderer* renderer_;
    NullRenderer nullRenderer_;
};

}  // namespace engine
