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
#include "game/content/ContentLoader.h"
#include "game/support/Random.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = app::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::cerr << "hog: " << parsed.error << "\n" << app::Usage();
        return 2;
    }
    const app::Options& o = parsed.options;
    if (o.help) {
        std::cout << app::Usage();
        return 0;
    }
    if (!o.dataDir.empty()) engine::Paths::SetDataDir(o.dataDir);
    if (!o.contentDir.empty()) engine::Paths::SetContentDir(o.contentDir);
    // Every random choice of the game draws from this one source: --seed makes a run repeatable.
    if (o.seedGiven) game::Random::SeedGame(o.seed);
    if (o.validateContent) {
        game::ContentProblems problems;
        game::ContentLoader::Load(engine::Paths::ContentDir(), problems);
        for (auto& p : problems) std::cout << p.ToString() << "\n";
        if (problems.empty()) std::cout << "content ok: " << engine::Paths::ContentDir().string() << "\n";
        return problems.empty() ? 0 : 3;
    }
    engine::Log::SetFile(engine::Paths::DataDir() / "hog.log");

    engine::Vec2 size{static_cast<float>(o.width), static_cast<float>(o.height)};
    std::unique_ptr<engine::IRenderer> offscreen;
    std::unique_ptr<engine::IPlatform> platform;
    if (o.headless) {
        if (!o.screenshot.empty()) offscreen = engine::CreateOffscreenRenderer(size);
        platform = std::make_unique<engine::HeadlessPlatform>(size, offscreen.get());
    } else {
        engine::SdlOptions so;
        so.size = size;
        platform = engine::CreateSdlWindowPlatform(so);
    }
    int exitCode = 0;
    {
        engine::Engine engine(*platform);
        engine.RegisterScene("Demo", app::BuildDemoScene);
        engine.LoadSceneNow("Demo");
        int frames = o.frames.value_or(o.headless ? 60 : -1);
        for (int i = 0; frames < 0 || i < frames; ++i) {
            if (!o.screenshot.empty() && i == frames - 1) engine.RequestScreenshot(o.screenshot);
            if (!engine.Frame()) break;
        }
        if (!o.screenshot.empty() && !engine.LastScreenshotOk()) exitCode = 1;
        exitCode = engine.QuitRequested() ? engine.ExitCode() : exitCode;
    }
    platform.reset();
    return exitCode;
}
