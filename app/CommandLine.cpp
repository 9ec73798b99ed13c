#include "app/CommandLine.h"

#include <charconv>
#include <sstream>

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
           "  --frames N            run N frames, then exit 0\n"
           "  --size WxH            screen size in pixels (default 720x1280)\n"
           "  --screenshot FILE     write a PNG of the last frame\n"
           "  --data-dir DIR        where logs and saves go (default: per-user data directory)\n"
           "  --content DIR         content to load (default: the shipped content)\n"
           "  --events FILE|-       write one JSON event per line to FILE or stdout\n"
           "  --autoplay N          a bot plays until N levels are completed, then exits 0\n"
           "  --level FILE          start in this level file (relative to the content directory)\n"
           "  --ads MODE            substitute adverts: watch (default), close, fail or offline\n"
           "  --demo NAME           a showcase screen instead of the game: camera, ui or window\n"
           "  --validate-content    check every content file, print one line per problem\n"
           "  --seed S              seed of the random source (repeatable runs)\n"
           "  --help                this text\n"
           "exit codes: 0 done, 1 runtime error, 2 bad arguments, 3 bad content\n";
}

ParseResult ParseCommandLine(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    auto fail = [&](const std::string& message) {
        r.error = message;
        return r;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
                !ParseNumber(v.substr(x + 1), h) || w < 16 || h < 16 || w > 8192 || h > 8192)
                return fail("--size needs WxH with both sides between 16 and 8192, got '" + v + "'");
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
            if (!value(o.ads) ||
                (o.ads != "watch" && o.ads != "close" && o.ads != "fail" && o.ads != "offline"))
                return fail("--ads needs one of: watch, close, fail, offline");
        } else if (a == "--events") {
            if (!value(o.events) || o.events.empty()) return fail("--events needs a file name or -");
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return fail("--seed needs a whole number >= 0");
            o.seedGiven = true;
        } else {
            return fail("unknown argument '" + a + "'");
        }
    }
    return r;
}

}  // namespace app
