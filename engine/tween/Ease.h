#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Easing curves by their standard names. Unset leaves the engine's default (OutQuad).
enum class Ease : std::uint8_t {
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

struct Easing {
    static constexpr Ease DEFAULT = Ease::OutQuad;
    static constexpr float DEFAULT_OVERSHOOT = 1.70158f;  // back curves; flash curves: number of flashes
    static constexpr float DEFAULT_PERIOD = 0.0f;         // elastic curves (0: the curve's own period)

    // Eased progress for t in [0, 1]; exactly 0 at t <= 0 and exactly 1 at t >= 1 (flash curves with an
    // even flash count end where they began, as their common meaning has it).
    static float Evaluate(Ease ease, float t, float overshoot = DEFAULT_OVERSHOOT,
                          float period = DEFAULT_PERIOD);
    static std::string_view Name(Ease ease);
    // Parses a standard name ("OutBack", "InOutSine"); empty for an unknown one.
    static std::optional<Ease> FromName(std::string_view name);
};

}  // namespace engine
