#include <cstdio>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/demo/DemoScene.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/ui/demo/UiShowcase.h"
#include "game/content/ContentLoader.h"
#include "game/events/GameEvents.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameApp.h"
#include "game/support/Random.h"
#include "game/ui/windows/demo/WindowDemo.h"

namespace {
constexpr int EXIT_OK = 0, EXIT_RUNTIME = 1, EXIT_ARGS = 2, EXIT_CONTENT = 3;
}

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "hog: " << parsed.error << "\n" << app::Usage();
        return EXIT_ARGS;
    }
    const app::Options& o = parsed.options;
    if (o.help) {
        std::cout << app::Usage();
        return EXIT_OK;
    }
    // Every random choice of the game draws from this one source: --seed makes a run repeatable.
    if (o.seedGiven) game::Random::SeedGame(o.seed);
    if (!o.dataDir.empty()) engine::Paths::SetDataDir(o.dataDir);
    if (!o.contentDir.empty()) engine::Paths::SetContentDir(o.contentDir);

    game::ContentProblems problems;
    auto decoder = engine::CreateSdlMediaDecoder();
    auto content = game::ContentLoader::Load(engine::Paths::ContentDir(), problems, decoder.get());
    if (o.validateContent) {
        for (auto& p : problems) std::cout << p.ToString() << "\n";
        if (problems.empty()) std::cout << "content ok: " << engine::Paths::ContentDir().string() << "\n";
        return problems.empty() ? EXIT_OK : EXIT_CONTENT;
    }
    if (!content) {
        // The game refuses bad content with the validator's messages rather than play half of it.
        for (auto& p : problems) std::cerr << p.ToString() << "\n";
        std::cerr << "hog: the content in " << engine::Paths::ContentDir().string() << " has "
                  << problems.size() << " problem(s); run hog --validate-content\n";
        return EXIT_CONTENT;
    }
    if (!o.events.empty() && !game::GameEvents::Open(o.events)) return EXIT_ARGS;
    // The events stream owns stdout; log lines stay on stderr and in the log file.
    engine::Log::SetFile(engine::Paths::DataDir() / "hog.log");

    engine::Vec2 size{static_cast<float>(o.width), static_cast<float>(o.height)};
    std::unique_ptr<engine::IRenderer> offscreen;
    std::unique_ptr<engine::IPlatform> platform;
    bool useHeadless = o.headless || o.autoplay.has_value();
    if (useHeadless) {
        if (!o.screenshot.empty()) offscreen = engine::CreateOffscreenRenderer(size);
        platform = std::make_unique<engine::HeadlessPlatform>(size, offscreen.get());
    } else {
        engine::SdlOptions so;
        so.size = size;
        // The default portrait window fits the desktop; an asked-for size is kept exactly.
        so.fitToDisplay = !o.sizeGiven;
        platform = engine::CreateSdlWindowPlatform(so);
    }
    int exitCode = EXIT_OK;
    // The saved game outlives the engine: whatever the last frames asked to save is still written.
    // Saves are written by a background thread, so a pick never waits for the disc.
    auto saver = game::GameSaver::ForThisBuild(engine::Paths::DataDir(),
                                               std::make_unique<game::BackgroundSaveWriter>());
    {
        engine::Engine engine(*platform);
        game::GameApp::Options gameOptions;
        gameOptions.seed = o.seed;
        gameOptions.seedGiven = o.seedGiven;
        gameOptions.startLevel = o.level;
        gameOptions.autoplay = o.autoplay.value_or(-1);
        // The bot touches through the backend's pointer injection, like a replay would.
        if (o.autoplay) gameOptions.botPointers = &platform->Pointers();
        gameOptions.ads = game::ParseAdsMode(o.ads).value_or(game::AdsMode::Watch);
        // Nobody touches the advert screens of a headless run without the bot: they answer by themselves.
        gameOptions.adsAnswerThemselves = useHeadless && !o.autoplay;
        game::GameApp game(engine, *saver, std::move(*content), gameOptions);
        bool started = true;
        if (!o.demo.empty()) {
            if (o.demo == "camera") engine.RegisterScene("demo", app::BuildDemoScene);
            if (o.demo == "ui") engine.RegisterScene("demo", engine::BuildUiShowcase);
            if (o.demo == "window") engine.RegisterScene("demo", game::BuildWindowDemo);
            engine.LoadSceneNow("demo");
        } else {
            started = game.Start();
        }
        if (!started) {
            exitCode = EXIT_RUNTIME;
        } else {
            // Headless without a bot or a frame count runs a short while (a smoke run), not for ever.
            int frames = o.frames.value_or(o.autoplay ? -1 : (useHeadless ? 60 : -1));
            for (int i = 0; frames < 0 || i < frames; ++i) {
                if (!o.screenshot.empty() && i == frames - 1) engine.RequestScreenshot(o.screenshot);
                if (!engine.Frame()) break;
            }
            if (engine.QuitRequested()) exitCode = engine.ExitCode();
            if (!o.screenshot.empty()) {
                if (frames < 0) {
                    engine.RequestScreenshot(o.screenshot);
                    engine.DrawNow();
                }
                if (!engine.LastScreenshotOk()) exitCode = EXIT_RUNTIME;
            }
            if (o.autoplay && !engine.QuitRequested()) exitCode = EXIT_RUNTIME;
        }
    }
    // Writes already asked for reach the disc before the exit (no save of its own: nothing new is saved).
    saver->Flush();
    platform.reset();
    game::GameEvents::Close();
    return exitCode;
}
