#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "engine/assets/IMediaDecoder.h"
#include "engine/core/Log.h"
#include "engine/input/PointerInjector.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/platform/sdl/SdlRenderer.h"

namespace engine {
namespace {

class SdlClip : public AudioClip {
  public:
    SdlClip(std::string name, std::string encoded) : AudioClip(std::move(name)), bytes(std::move(encoded)) {}
    ~SdlClip() override {
        if (chunk) Mix_FreeChunk(chunk);
        if (music) Mix_FreeMusic(music);
    }
    // The file's bytes: music streams from them while it plays.
    std::string bytes;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
};

SDL_RWops* ReadFrom(const std::string& bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

class SdlMediaDecoder : public IMediaDecoder {
  public:
    std::string DecodePicture(const PictureFile& picture) const override {
        std::string why;
        SDL_Surface* surface = DecodeSdlPicture(picture, why);
        if (!surface) return why;
        SDL_FreeSurface(surface);
        return "";
    }
    std::string DecodeSound(const SoundFile& sound) const override {
        // The core loader needs no audio device, so the check runs on machines without one.
        SDL_AudioSpec spec;
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (!SDL_LoadWAV_RW(ReadFrom(sound.bytes), 1, &spec, &buffer, &length))
            return std::string("does not decode: ") + SDL_GetError();
        SDL_FreeWAV(buffer);
        return length == 0 ? "holds no samples" : "";
    }
    // SDL keeps each thread's error text until the thread's storage is cleaned.
    void ThreadDone() const override { SDL_TLSCleanup(); }
};

class SdlAudio : public IAudio {
  public:
    ~SdlAudio() override {
        Mix_HaltMusic();
        Mix_CloseAudio();
    }
    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& path) override {
        SoundFile file = ReadSoundFile(path);
        if (!file.ok()) {
            Log::Error("Cannot load sound " + path.string() + ": " + file.error);
            return nullptr;
        }
        auto clip = std::make_shared<SdlClip>(path.stem().string(), std::move(file.bytes));
        clip->chunk = Mix_LoadWAV_RW(ReadFrom(clip->bytes), 1);
        if (!clip->chunk) {
            Log::Error("Cannot load sound " + path.string() + ": " + Mix_GetError());
            return nullptr;
        }
        clip->music = Mix_LoadMUS_RW(ReadFrom(clip->bytes), 1);
        return clip;
    }
    void PlayOneShot(const AudioClip& clip, float volume) override {
        auto* c = dynamic_cast<const SdlClip*>(&clip);
        if (!c || !c->chunk) return;
        int channel = Mix_PlayChannel(-1, c->chunk, 0);
        if (channel >= 0)
            Mix_Volume(channel, static_cast<int>(std::clamp(volume * master_, 0.0f, 1.0f) * 128));
    }
    void PlayMusic(const AudioClip* clip, float volume) override {
        auto* c = dynamic_cast<const SdlClip*>(clip);
        if (!c || !c->music) {
            Mix_HaltMusic();
            return;
        }
        Mix_PlayMusic(c->music, -1);
        SetMusicVolume(volume);
    }
    void SetMusicVolume(float volume) override {
        music_ = volume;
        Mix_VolumeMusic(static_cast<int>(std::clamp(music_ * master_, 0.0f, 1.0f) * 128));
    }
    void SetMasterVolume(float volume) override {
        master_ = std::clamp(volume, 0.0f, 1.0f);
        SetMusicVolume(music_);
    }
    float MasterVolume() const override { return master_; }

  private:
    float master_ = 1, music_ = 1;
};

class SilentAudio : public IAudio {
  public:
    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& path) override {
        return std::make_shared<AudioClip>(path.stem().string());
    }
    void PlayOneShot(const AudioClip&, float) override {}
    void PlayMusic(const AudioClip*, float) override {}
    void SetMusicVolume(float) override {}
    void SetMasterVolume(float v) override { master_ = v; }
    float MasterVolume() const override { return master_; }

  private:
    float master_ = 1;
};

// While it lives, stderr goes nowhere. The libraries under SDL (sound drivers, display protocols) print
// their own complaints straight to stderr while SDL tries them, a dozen lines on a machine without a
// sound card or a display; SDL's answer is what the game reports, once.
class QuietStderr {
  public:
    QuietStderr() : saved_(::dup(STDERR_FILENO)) {
        int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && devNull >= 0) ::dup2(devNull, STDERR_FILENO);
        if (devNull >= 0) ::close(devNull);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_;
};

// Fingers the mouse and the wheel pretend to be.
constexpr std::int64_t MOUSE_FINGER = -1;
// Injected fingers (a bot, a replay) are moved this far, clear of real touches and the mouse.
constexpr std::int64_t INJECTED_FINGER_BASE = std::int64_t{1} << 48;
constexpr std::int64_t PINCH_FINGER_A = -2;
constexpr std::int64_t PINCH_FINGER_B = -3;

class SdlWindowPlatform : public IPlatform {
  public:
    // `window_` stays null (and `error` says why) when there is no display to open a window on.
    SdlWindowPlatform(const SdlOptions& options, std::string& error) {
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        bool initialised = false;
        {
            QuietStderr quiet;
            initialised = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
        }
        if (!initialised) {
            error = std::string("SDL: ") + SDL_GetError();
            return;
        }
        // These drivers run without showing anything: a window there is no window at all.
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy")) {
            error = std::string("SDL's video driver is '") + driver + "'";
            return;
        }
        Vec2 size = options.size;
        SDL_Rect usable;
        if (options.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 &&
            usable.h > 0) {
            float scale = std::min({1.0f, 0.92f * usable.w / size.x, 0.92f * usable.h / size.y});
            size = {std::floor(size.x * scale), std::floor(size.y * scale)};
        }
        window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   static_cast<int>(size.x), static_cast<int>(size.y),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            error = std::string("SDL_CreateWindow: ") + SDL_GetError();
            return;
        }
        Uint32 flags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        SDL_Renderer* r = window_ ? SDL_CreateRenderer(window_, -1, flags) : nullptr;
        if (!r && window_) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        renderer_ = std::make_unique<SdlRenderer>(r, nullptr);
        if (auto a = CreateSdlAudio())
            audio_ = std::move(a);
        else
            audio_ = std::make_unique<SilentAudio>();
        start_ = SDL_GetPerformanceCounter();
        UpdateSize();
    }
    ~SdlWindowPlatform() override {
        audio_.reset();
        renderer_.reset();
        if (window_) SDL_DestroyWindow(window_);
        SDL_Quit();
    }

    bool PollEvents(std::vector<PointerEvent>& out) override {
        bool keepRunning = true;
        EndWheelPinch(out);
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    keepRunning = false;
                    break;
                case SDL_KEYDOWN:
                    if (e.key.keysym.sym == SDLK_ESCAPE) keepRunning = false;
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateSize();
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERMOTION:
                case SDL_FINGERUP: {
                    // Touches SDL makes up from the mouse: the mouse is reported as itself below.
                    if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
                    Vec2 p{e.tfinger.x * size_.x, (1.0f - e.tfinger.y) * size_.y};
                    auto type = e.type == SDL_FINGERDOWN ? PointerEvent::Type::Down
                                : e.type == SDL_FINGERUP ? PointerEvent::Type::Up
                                                         : PointerEvent::Type::Move;
                    out.push_back({type, static_cast<std::int64_t>(e.tfinger.fingerId) + 1, p});
                    break;
                }
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    mouse_ = ToScreen(e.button.x, e.button.y);
                    if (SDL_GetModState() & KMOD_CTRL) {
                        // Ctrl + drag: two fingers mirrored about the press point.
                        ctrlPinch_ = true;
                        pinchCentre_ = mouse_;
                        out.push_back({PointerEvent::Type::Down, PINCH_FINGER_A, mouse_});
                        out.push_back({PointerEvent::Type::Down, PINCH_FINGER_B, mouse_ + Vec2{1, 1}});
                    } else {
                        out.push_back({PointerEvent::Type::Down, MOUSE_FINGER, mouse_});
                        mouseDown_ = true;
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                    mouse_ = ToScreen(e.motion.x, e.motion.y);
                    if (ctrlPinch_) {
                        Vec2 off = mouse_ - pinchCentre_;
                        out.push_back({PointerEvent::Type::Move, PINCH_FINGER_A, pinchCentre_ + off});
                        out.push_back({PointerEvent::Type::Move, PINCH_FINGER_B, pinchCentre_ - off});
                    } else if (mouseDown_) {
                        out.push_back({PointerEvent::Type::Move, MOUSE_FINGER, mouse_});
                    }
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    mouse_ = ToScreen(e.button.x, e.button.y);
                    if (ctrlPinch_) {
                        ctrlPinch_ = false;
                        out.push_back({PointerEvent::Type::Up, PINCH_FINGER_A, mouse_});
                        out.push_back({PointerEvent::Type::Up, PINCH_FINGER_B, mouse_});
                    } else if (mouseDown_) {
                        mouseDown_ = false;
                        out.push_back({PointerEvent::Type::Up, MOUSE_FINGER, mouse_});
                    }
                    break;
                case SDL_MOUSEWHEEL:
                    if (e.wheel.which == SDL_TOUCH_MOUSEID || mouseDown_ || ctrlPinch_) break;
                    WheelPinch(out, e.wheel.preciseY);
                    break;
                default:
                    break;
            }
        }
        injected_.MoveInto(out, INJECTED_FINGER_BASE);
        return keepRunning;
    }

    double Now() override {
        return static_cast<double>(SDL_GetPerformanceCounter() - start_) / SDL_GetPerformanceFrequency();
    }
    Vec2 ScreenSize() const override { return size_; }
    float Density() const override { return density_; }
    Vec2 MousePosition() const override { return mouse_; }
    int RefreshRate() const override {
        SDL_DisplayMode mode;
        if (window_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
            return mode.refresh_rate;
        return 60;
    }
    void WaitForNextFrame(int targetFrameRate) override {
        if (targetFrameRate <= 0) return;
        double frame = 1.0 / targetFrameRate;
        double now = Now();
        double wait = lastFrame_ + frame - now;
        if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
        lastFrame_ = std::max(now, lastFrame_ + frame);
    }
    void RequestScreenSize(Vec2 size) override {
        if (!window_) return;
        // The window is sized in points; the screen is in pixels.
        SDL_SetWindowSize(window_, static_cast<int>(std::lround(size.x / density_)),
                          static_cast<int>(std::lround(size.y / density_)));
    }
    IPointerInjector& Pointers() override { return injected_; }
    IRenderer& Renderer() override { return *renderer_; }
    IAudio& Audio() override { return *audio_; }
    IHaptics& Haptics() override { return haptics_; }

  private:
    Vec2 ToScreen(int x, int y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        float sx = size_.x / std::max(ww, 1), sy = size_.y / std::max(wh, 1);
        return {x * sx, size_.y - y * sy};
    }
    void UpdateSize() {
        int w = 0, h = 0;
        SDL_Renderer* r = SDL_GetRenderer(window_);
        if (r)
            SDL_GetRendererOutputSize(r, &w, &h);
        else
            SDL_GetWindowSize(window_, &w, &h);
        size_ = {static_cast<float>(w), static_cast<float>(h)};
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        density_ = ww > 0 ? std::max(1.0f, size_.x / ww) : 1.0f;
    }
    // One wheel notch: two virtual fingers around the cursor spread (zoom in) or close (zoom out)
    // over this frame, and lift on the next.
    void WheelPinch(std::vector<PointerEvent>& out, float notches) {
        if (wheelActive_) return;
        float start = 60.0f, step = 12.0f * notches;
        out.push_back({PointerEvent::Type::Down, PINCH_FINGER_A, mouse_ + Vec2{-start, 0}});
        out.push_back({PointerEvent::Type::Down, PINCH_FINGER_B, mouse_ + Vec2{start, 0}});
        wheelSpread_ = start + step;
        wheelActive_ = 2;
    }
    void EndWheelPinch(std::vector<PointerEvent>& out) {
        if (!wheelActive_) return;
        if (wheelActive_ == 2) {
            out.push_back({PointerEvent::Type::Move, PINCH_FINGER_A, mouse_ + Vec2{-wheelSpread_, 0}});
            out.push_back({PointerEvent::Type::Move, PINCH_FINGER_B, mouse_ + Vec2{wheelSpread_, 0}});
            wheelActive_ = 1;
        } else {
            out.push_back({PointerEvent::Type::Up, PINCH_FINGER_A, mouse_ + Vec2{-wheelSpread_, 0}});
            out.push_back({PointerEvent::Type::Up, PINCH_FINGER_B, mouse_ + Vec2{wheelSpread_, 0}});
            wheelActive_ = 0;
        }
    }

    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<IAudio> audio_;
    PointerQueue injected_;
    IHaptics haptics_;
    Uint64 start_ = 0;
    Vec2 size_{720, 1280};
    float density_ = 1;
    Vec2 mouse_{};
    bool mouseDown_ = false;
    bool ctrlPinch_ = false;
    Vec2 pinchCentre_{};
    int wheelActive_ = 0;
    float wheelSpread_ = 0;
    double lastFrame_ = 0;
};

}  // namespace

std::unique_ptr<IPlatform> CreateSdlWindowPlatform(const SdlOptions& options, std::string* error) {
    std::string why;
    auto platform = std::make_unique<SdlWindowPlatform>(options, why);
    if (why.empty()) return platform;
    if (error) *error = why;
    return nullptr;
}

std::unique_ptr<IRenderer> CreateOffscreenRenderer(Vec2 size) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.x), static_cast<int>(size.y), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Cannot create offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::Error(std::string("Cannot create software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlRenderer>(r, surface);
}

std::unique_ptr<IMediaDecoder> CreateSdlMediaDecoder() {
    return std::make_unique<SdlMediaDecoder>();
}

std::unique_ptr<IAudio> CreateSdlAudio() {
    bool opened = false;
    std::string why;
    {
        QuietStderr quiet;
        opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        if (!opened) why = SDL_GetError();
    }
    if (!opened) {
        Log::Info("No audio device: " + why);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    return std::make_unique<SdlAudio>();
}

}  // namespace engine
