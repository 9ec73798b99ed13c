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
    bool botShop = false;       // the bot buys boosters in the menu's shop
    std::string level;          // start straight in this level file (relative to the content directory)
    std::string demo;           // a showcase screen instead of the game: camera, ui or window
    bool validateContent = false;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    bool help = false;
};

// The smallest screen the game can be played on (the bot finishes levels from 320x480 up; below that
// height the panel and the top bar leave too little of the map), and the largest it accepts.
inline constexpr int MIN_WIDTH = 320, MIN_HEIGHT = 480, MAX_SIDE = 8192;

struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments were fine
};

ParseResult ParseCommandLine(const std::vector<std::string>& args);
std::string Usage();

}  // namespace app
