#include "engine/tween/Ease.h"

#include <array>
#include <cmath>

namespace engine {

namespace {
constexpr float HALF_PI = 1.57079632679489661923f;
constexpr float TWO_PI = 6.28318530717958647692f;

float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Flash curves: the value swings back and forth `flashes` times while it travels; an odd count ends
// at the end value, an even one back at the start. `bias` in -1..1 shifts the swings toward the
// start (In) or the end (Out) of the time.
int FlashCount(float overshoot) {
    // The back curves' default overshoot means "not set" here: one flash.
    if (overshoot == Easing::DEFAULT_OVERSHOOT) return 1;
    return std::max(1, static_cast<int>(std::round(overshoot)));
}

float FlashCurve(float t, float flashes, float bias) {
    float n = static_cast<float>(FlashCount(flashes));
    float shaped = bias < 0 ? t * t : (bias > 0 ? 1 - (1 - t) * (1 - t) : t);
    if (bias == 2) shaped = t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    float phase = shaped * n;  // which swing, and where in it
    int swing = static_cast<int>(std::floor(phase));
    float local = phase - static_cast<float>(swing);
    if (swing >= static_cast<int>(n)) return static_cast<int>(n) % 2 == 1 ? 1.0f : 0.0f;
    float up = (swing % 2 == 0) ? local : 1 - local;  // rise on even swings, fall back on odd ones
    return up;
}

constexpr std::array<std::string_view, 37> NAMES = {
    "Unset",      "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",
    "InOutQuad",  "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart",
    "InQuint",    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",
    "OutCirc",    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",
    "InOutBack",  "InBounce",  "OutBounce",  "InOutBounce", "Flash",        "InFlash",   "OutFlash",
    "InOutFlash", ""};
}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    if (t <= 0) return 0;
    if (t >= 1) {
        if (ease == Ease::Flash || ease == Ease::InFlash || ease == Ease::OutFlash ||
            ease == Ease::InOutFlash)
            return FlashCount(overshoot) % 2 == 1 ? 1.0f : 0.0f;
        return 1;
    }
    switch (ease) {
        case Ease::Unset:
            return Evaluate(DEFAULT, t, overshoot, period);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * HALF_PI);
        case Ease::OutSine:
            return std::sin(t * HALF_PI);
        case Ease::InOutSine:
            return -0.5f * (std::cos(3.14159265358979323846f * t) - 1);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1 - t;
            return 1 - u * u * u;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            float u = 1 - t;
            return 1 - u * u * u * u;
        }
        case Ease::InOutQuart: {
            float u = 1 - t;
            return t < 0.5f ? 8 * t * t * t * t : 1 - 8 * u * u * u * u;
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            float u = 1 - t;
            return 1 - u * u * u * u * u;
        }
        case Ease::InOutQuint: {
            float u = 1 - t;
            return t < 0.5f ? 16 * t * t * t * t * t : 1 - 16 * u * u * u * u * u;
        }
        case Ease::InExpo:
            return std::pow(2.0f, 10 * (t - 1));
        case Ease::OutExpo:
            return 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        case Ease::InCirc:
            return 1 - std::sqrt(1 - t * t);
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(1 - u * u);
        }
        case Ease::InOutCirc:
            return t < 0.5f ? 0.5f * (1 - std::sqrt(1 - 4 * t * t))
                            : 0.5f * (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1);
        case Ease::InElastic: {
            float p = period > 0 ? period : 0.3f;
            float s = p / 4;
            float u = t - 1;
            return -std::pow(2.0f, 10 * u) * std::sin((u - s) * TWO_PI / p);
        }
        case Ease::OutElastic: {
            float p = period > 0 ? period : 0.3f;
            float s = p / 4;
            return std::pow(2.0f, -10 * t) * std::sin((t - s) * TWO_PI / p) + 1;
        }
        case Ease::InOutElastic: {
            float p = period > 0 ? period : 0.45f;
            float s = p / 4;
            float u = 2 * t - 1;
            if (u < 0) return -0.5f * std::pow(2.0f, 10 * u) * std::sin((u - s) * TWO_PI / p);
            return 0.5f * std::pow(2.0f, -10 * u) * std::sin((u - s) * TWO_PI / p) + 1;
        }
        case Ease::InBack:
            return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((overshoot + 1) * u + overshoot) + 1;
        }
        case Ease::InOutBack: {
            float s = overshoot * 1.525f;
            float u = 2 * t;
            if (u < 1) return 0.5f * (u * u * ((s + 1) * u - s));
            u -= 2;
            return 0.5f * (u * u * ((s + 1) * u + s) + 2);
        }
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1 - OutBounce(1 - 2 * t)) : 0.5f * OutBounce(2 * t - 1) + 0.5f;
        case Ease::Flash:
            return FlashCurve(t, overshoot, 0);
        case Ease::InFlash:
            return FlashCurve(t, overshoot, -1);
        case Ease::OutFlash:
            return FlashCurve(t, overshoot, 1);
        case Ease::InOutFlash:
            return FlashCurve(t, overshoot, 2);
    }
    return t;
}

std::string_view Easing::Name(Ease ease) {
    auto i = static_cast<std::size_t>(ease);
    return i < NAMES.size() ? NAMES[i] : std::string_view{};
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    for (std::size_t i = 0; i + 1 < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace engine
