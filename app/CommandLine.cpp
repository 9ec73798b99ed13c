#include "app/CommandLine.h"

#include <charconv>
#include <set>

namespace app {
namespace {
template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

std::string Usage() {
    return "usage: hog [options]\n"
           "  --headless            run without a window\n"
           "  --frames N            run N frames, then exit 0 (with --autoplay: see below)\n"
           "  --size WxH            screen size in pixels (default 720x1280)\n"
           "  --screenshot FILE     write a PNG of the last frame\n"
           "  --data-dir DIR        where logs and saves go (default: per-user data directory)\n"
           "  --content DIR         content to load (default: the shipped content)\n"
           "  --events FILE|-       write one JSON event per line to FILE or stdout\n"
           "  --autoplay N          a bot plays until N levels are completed, then exits 0\n"
           "  --level FILE          start in this level file (relative to the content directory)\n"
           "  --ads MODE            substitute adverts: watch (default), close, fail or offline\n"
           "  --bot-shop            with --autoplay: the bot buys boosters in the shop when it can\n"
           "  --demo NAME           a showcase screen instead of the game: camera, ui or window\n"
           "  --validate-content    check every content file, print one line per problem\n"
           "  --seed S              seed of the random source (repeatable runs)\n"
           "  --help                this text\n"
           "With --autoplay and --frames, the first limit reached ends the run: the N-th level\n"
           "completed exits 0, the frames running out first exits 1.\n"
           "exit codes: 0 done, 1 runtime error, 2 bad arguments, 3 bad content\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    auto fail = [&](const std::string& message) {
        r.error = message;
        return r;
    };
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A flag given twice would leave one of the two silently unused.
        if (a.rfind("--", 0) == 0 && !given.insert(a).second) return fail(a + " is given twice");
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--validate-content") {
            o.validateContent = true;
        } else if (a == "--frames") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--frames needs a whole number >= 0");
            o.frames = n;
        } else if (a == "--autoplay") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return fail("--autoplay needs a whole number >= 0");
            o.autoplay = n;
        } else if (a == "--size") {
            if (!value(v)) return fail("--size needs WxH, for example 720x1280");
            auto x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) || !ParseNumber(v.substr(x + 1), h) ||
                w < MIN_WIDTH || h < MIN_HEIGHT || w > MAX_SIDE || h > MAX_SIDE)
                return fail("--size needs WxH from " + std::to_string(MIN_WIDTH) + "x" + std::to_string(MIN_HEIGHT) +
                            " (the smallest screen the game can be played on) to " + std::to_string(MAX_SIDE) +
                            "x" + std::to_string(MAX_SIDE) + ", got '" + v + "'");
            o.width = w;
            o.height = h;
            o.sizeGiven = true;
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return fail("--screenshot needs a file name");
        } else if (a == "--data-dir") {
            if (!value(o.dataDir) || o.dataDir.empty()) return fail("--data-dir needs a directory");
        } else if (a == "--content") {
            if (!value(o.contentDir) || o.contentDir.empty()) return fail("--content needs a directory");
        } else if (a == "--level") {
            if (!value(o.level) || o.level.empty())
                return fail("--level needs a level file, for example levels/t0_l0.json");
        } else if (a == "--demo") {
            if (!value(o.demo) || (o.demo != "camera" && o.demo != "ui" && o.demo != "window"))
                return fail("--demo needs one of: camera, ui, window");
        } else if (a == "--ads") {
            if (!value(o.ads) || (o.ads != "watch" && o.ads != "close" && o.ads != "fail" && o.ads != "offline"))
                return fail("--ads needs one of: watch, close, fail, offline");
        } else if (a == "--bot-shop") {
            o.botShop = true;
        } else if (a == "--events") {
            if (!value(o.events) || o.events.empty()) return fail("--events needs a file name or -");
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return fail("--seed needs a whole number >= 0");
            o.seedGiven = true;
        } else {
            return fail("unknown argument '" + a + "'");
        }
    }
    if (o.help) return r;
    // Flags that ask for two different runs: which one was meant cannot be guessed.
    if (o.validateContent)
        for (const char* other : {"--autoplay", "--demo", "--level", "--frames", "--screenshot", "--events"})
            if (given.count(other))
                return fail(std::string("--validate-content only checks the content; it cannot be given with ") +
                            other);
    if (!o.demo.empty()) {
        if (o.autoplay) return fail("--demo shows a showcase screen, which --autoplay cannot play");
        if (!o.level.empty()) return fail("--demo and --level both choose what to show; give one");
    }
    if (o.botShop && !o.autoplay) return fail("--bot-shop tells the bot what to do; give it with --autoplay");
    if (o.frames == 0 && !o.screenshot.empty())
        return fail("--frames 0 draws no frame, so --screenshot would have nothing to write");
    return r;
}

}  // namespace app
