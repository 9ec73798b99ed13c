#include <cstdio>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/Outputs.h"
#include "app/demo/DemoScene.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/JsonFile.h"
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

int BadArgument(const std::string& message) {
    std::cerr << "hog: " << message << "\n" << app::Usage();
    return EXIT_ARGS;
}

// One line saying why the run stops, then the exit code.
int Fail(int code, const std::string& message) {
    std::cerr << "hog: " << message << "\n";
    return code;
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) return BadArgument(parsed.error);
    const app::Options& o = parsed.options;
    if (o.help) {
        std::cout << app::Usage();
        return EXIT_OK;
    }
    // Every random choice of the game draws from this one source: --seed makes a run repeatable.
    if (o.seedGiven) game::Random::SeedGame(o.seed);
    if (!o.dataDir.empty()) engine::Paths::SetDataDir(o.dataDir);
    if (!o.contentDir.empty()) engine::Paths::SetContentDir(o.contentDir);
    const auto& contentDir = engine::Paths::ContentDir();
    std::error_code ec;
    if (!std::filesystem::is_directory(contentDir, ec))
        return BadArgument("--content " + contentDir.string() + ": not a folder");
    // A level that is not there is a bad argument, found before anything runs.
    if (!o.level.empty()) {
        if (auto why = engine::ContentPathProblem(o.level); !why.empty())
            return BadArgument("--level " + o.level + ": " + why);
        if (!std::filesystem::is_regular_file(contentDir / o.level, ec))
            return BadArgument("--level " + o.level + ": no such level file in " + contentDir.string());
    }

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
    if (!o.level.empty() && !content->FindLevel(o.level))
        return BadArgument("--level " + o.level + ": not a level of " + game::ContentLoader::THEMES_FILE);

    // Everything the run will write is tried now, so it never plays on and then loses its output.
    if (auto why = app::DataDirProblem(engine::Paths::DataDir()); !why.empty())
        return Fail(EXIT_RUNTIME, "data folder " + engine::Paths::DataDir().string() + " cannot hold a save: " + why);
    if (!o.screenshot.empty())
        if (auto why = app::OutputFileProblem(o.screenshot); !why.empty())
            return Fail(EXIT_RUNTIME, "--screenshot " + o.screenshot + ": " + why);
    if (!o.events.empty() && o.events != "-")
        if (auto why = app::OutputStreamProblem(o.events); !why.empty())
            return Fail(EXIT_RUNTIME, "--events " + o.events + ": " + why);
    if (!o.events.empty() && !game::GameEvents::Open(o.events))
        return Fail(EXIT_RUNTIME, "--events " + game::GameEvents::Failure());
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
        std::string why;
        platform = engine::CreateSdlWindowPlatform(so, &why);
        // Without a window nothing could be seen or touched, and the first level would be used up.
        if (!platform)
            return Fail(EXIT_RUNTIME, "no display found (" + why +
                                          "); use --headless, or run it in a virtual display: xvfb-run -a hog");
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
        gameOptions.botShop = o.botShop;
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
                // The renderer has logged why, naming the file.
                if (!engine.LastScreenshotOk()) exitCode = EXIT_RUNTIME;
            }
            if (o.autoplay && !engine.QuitRequested()) {
                // The frames ran out first: the run did not do what --autoplay asked.
                exitCode = Fail(EXIT_RUNTIME, "--frames " + std::to_string(frames) + " ran out before the bot completed " +
                                                  std::to_string(*o.autoplay) + " level(s) (" +
                                                  std::to_string(game.BotLevelsCompleted()) + " done)");
            }
        }
    }
    // Writes already asked for reach the disc before the exit (no save of its own: nothing new is saved).
    saver->Flush();
    platform.reset();
    game::GameEvents::Close();
    if (!game::GameEvents::Failure().empty())
        return Fail(EXIT_RUNTIME, "--events " + game::GameEvents::Failure() + "; the events stream is incomplete");
    return exitCode;
}
