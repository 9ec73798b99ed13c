#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace game {

// The machine-readable events stream (--events FILE|-): one JSON object per line with at least
// "frame" and "event". Outside checks read it, so names and members are a contract:
//   scene_loaded {scene}, object_collected {id, kind, collected, total}, level_completed {theme, level},
//   window_opened {window}, analytics {name, value}, error {message},
//   currency_changed {currency, amount, delta}, ad {name, type, placement[, reason][, reward]}.
class GameEvents {
  public:
    // "-" writes to stdout. Every error logged from now on is also an "error" event.
    static bool Open(const std::string& target);
    static void Close();
    static bool Enabled();
    static void Emit(const std::string& event,
                     const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());
};

}  // namespace game
