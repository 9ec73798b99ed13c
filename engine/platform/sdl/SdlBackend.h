#pragma once
#include <memory>
#include <string>

#include "engine/assets/IMediaDecoder.h"
#include "engine/platform/IPlatform.h"

// Factories of the SDL backend. This header names no SDL type, so the app and tests may include it.
namespace engine {

struct SdlOptions {
    Vec2 size{720, 1280};
    std::string title = "Hidden Objects";
    bool vsync = true;
    // Shrinks the window (keeping its shape) when the desktop is too small to show it whole.
    bool fitToDisplay = false;
};

// A desktop window with real touch, mouse as a finger, and wheel or Ctrl+drag as a pinch. Null (and
// `error` says why) when there is no display to show it on.
std::unique_ptr<IPlatform> CreateSdlWindowPlatform(const SdlOptions& options, std::string* error = nullptr);
// A software renderer drawing into memory (screenshots without a window). Text uses SDL_ttf.
std::unique_ptr<IRenderer> CreateOffscreenRenderer(Vec2 size);
// Decodes pictures and sounds to check content; needs no window and no audio device.
std::unique_ptr<IMediaDecoder> CreateSdlMediaDecoder();
// SDL_mixer output; null when no audio device can be opened.
std::unique_ptr<IAudio> CreateSdlAudio();

}  // namespace engine
