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

namespace detail {
// The polynomial curves, inline for the tween step; the same expressions as Easing::Evaluate, for t
// strictly inside (0, 1). False for the other curves (which go through Easing::Evaluate).
inline bool EvaluatePolynomialEase(Ease ease, float t, float& out) {
    float u = 1 - t;
    switch (ease) {
        case Ease::Unset:
        case Ease::OutQuad:
            out = t * (2 - t);
            return true;
        case Ease::Linear:
            out = t;
            return true;
        case Ease::InQuad:
            out = t * t;
            return true;
        case Ease::InOutQuad:
            out = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
            return true;
        case Ease::InCubic:
            out = t * t * t;
            return true;
        case Ease::OutCubic:
            out = 1 - u * u * u;
            return true;
        case Ease::InOutCubic:
            out = t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
            return true;
        case Ease::InQuart:
            out = t * t * t * t;
            return true;
        case Ease::OutQuart:
            out = 1 - u * u * u * u;
            return true;
        case Ease::InOutQuart:
            out = t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
            return true;
        case Ease::InQuint:
            out = t * t * t * t * t;
            return true;
        case Ease::OutQuint:
            out = 1 - u * u * u * u * u;
            return true;
        case Ease::InOutQuint:
            out = t < 0.5f ? 16 * t * t * t * t * t : 1 - 16 * u * u * u * u * u;
            return true;
        default:
            return false;
    }
}
}  // namespace detail

}  // namespace engine
