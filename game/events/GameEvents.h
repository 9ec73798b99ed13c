#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// The machine-readable events stream (--events FILE|-): one JSON object per line with at least
// "frame" and "event". Outside checks read it, so names and members are a contract:
//   scene_loaded {scene}, object_collected {id, kind, collected, total}, level_completed {theme, level},
//   window_opened {window}, analytics {name, value}, error {message},
//   currency_changed {currency, amount, delta}, ad {name, type, placement[, reason][, reward]},
//   booster_changed {booster, count}, window_closed {window}.
class GameEvents {
  public:
    // "-" writes to stdout. Every error logged from now on is also an "error" event. False (see Failure)
    // when the target cannot be opened for writing at once (a FIFO counts only with a reader).
    static bool Open(const std::string& target);
    static void Close();
    static bool Enabled();
    // "<target>: <reason>" once opening or a write failed, else "". A failed write closes the stream and
    // asks the engine to quit with 1: the stream's readers must not take a broken stream for a whole one.
    static const std::string& Failure();
    static void Emit(const std::string& event,
                     const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());
};

}  // namespace game
