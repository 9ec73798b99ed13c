#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the game was asked to do on its command line.
struct Options {
    bool headless = false;
    std::optional<int> frames;
    int width = 720, height = 1280;
    bool sizeGiven = false;
    std::string screenshot;
    std::string dataDir;
    std::string contentDir;
    std::string events;  // file, or "-" for stdout
    std::optional<int> autoplay;
    std::string ads = "watch";  // how the substitute adverts answer: watch, close, fail or offline
    std::string level;
    std::string demo;  // a showcase screen instead of the game: camera, ui or window  // start straight in
                       // this level file (relative to the content directory)
    bool validateContent = false;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    bool help = false;
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments were fine
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
