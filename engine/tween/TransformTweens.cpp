#include "engine/tween/TransformTweens.h"

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
Tween Bind(Tween t, Transform& transform) {
    return t.SetLink(transform.gameObject()).SetTarget(&transform);
}

// A shape around a start value taken when the tween starts (after its delay).
template <typename Value, typename Get, typename Shape>
Tween Shaped(Transform& transform, float duration, Get get, Shape shape) {
    auto start = std::make_shared<Value>();
    Tween t = Tween::Custom(duration, [&transform, start, shape](float e) { shape(transform, *start, e); });
    t.OnStart([&transform, start, get] { *start = get(transform); });
    return Bind(t, transform);
}

float ShortestEnd(float from, float to) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180) delta -= 360;
    if (delta < -180) delta += 360;
    return from + delta;
}

// Springs away and back `vibrato` times, shrinking to rest; the swings back are `elasticity` as wide.
float PunchOffset(float e, int vibrato, float elasticity) {
    if (e <= 0 || e >= 1) return 0;
    float swings = static_cast<float>(std::max(1, vibrato));
    float wave = std::sin(e * swings * 3.14159265f);
    if (wave < 0) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    return wave * (1 - e);
}

// Small deterministic generator: shakes look random but replay the same in tests.
struct ShakeRandom {
    std::uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};
}  // namespace

Tween TransformTweens::Move(Transform& t, Vec3 end, float duration) {
    return Bind(Tween::To([&t] { return t.position(); }, [&t](Vec3 p) { t.SetPosition(p); }, end, duration),
                t);
}

Tween TransformTweens::LocalMove(Transform& t, Vec3 end, float duration) {
    return Bind(
        Tween::To([&t] { return t.localPosition(); }, [&t](Vec3 p) { t.SetLocalPosition(p); }, end, duration),
        t);
}

Tween TransformTweens::BlendableMoveBy(Transform& t, Vec3 delta, float duration) {
    auto applied = std::make_shared<Vec3>();
    Tween tween = Tween::Custom(duration, [&t, delta, applied](float e) {
        Vec3 offset = delta * e;
        t.SetPosition(t.position() + (offset - *applied));
        *applied = offset;
    });
    return Bind(tween, t);
}

Tween TransformTweens::Rotate(Transform& t, float endDegrees, float duration, bool shortest) {
    return Shaped<float>(
        t, duration, [](Transform& tr) { return tr.rotation(); },
        [endDegrees, shortest](Transform& tr, float start, float e) {
            float end = shortest ? ShortestEnd(start, endDegrees) : endDegrees;
            tr.SetRotation(e >= 1 ? end : start + (end - start) * e);
        });
}

Tween TransformTweens::LocalRotate(Transform& t, float endDegrees, float duration, bool shortest) {
    return Shaped<float>(
        t, duration, [](Transform& tr) { return tr.localRotation(); },
        [endDegrees, shortest](Transform& tr, float start, float e) {
            float end = shortest ? ShortestEnd(start, endDegrees) : endDegrees;
            tr.SetLocalRotation(e >= 1 ? end : start + (end - start) * e);
        });
}

Tween TransformTweens::Scale(Transform& t, Vec3 end, float duration) {
    return Bind(
        Tween::To([&t] { return t.localScale(); }, [&t](Vec3 s) { t.SetLocalScale(s); }, end, duration), t);
}

namespace {
Tween JumpTween(Transform& t, Vec3 end, float power, int jumps, float duration, bool local) {
    int n = std::max(1, jumps);
    return Shaped<Vec3>(
        t, duration, [local](Transform& tr) { return local ? tr.localPosition() : tr.position(); },
        [end, power, n, local](Transform& tr, Vec3 start, float e) {
            Vec3 p = e >= 1 ? end : start + (end - start) * e;
            float phase = e * static_cast<float>(n);
            float arc = phase - std::floor(phase);
            if (e < 1) p.y += power * 4 * arc * (1 - arc);
            if (local)
                tr.SetLocalPosition(p);
            else
                tr.SetPosition(p);
        });
}
}  // namespace

Tween TransformTweens::Jump(Transform& t, Vec3 end, float power, int jumps, float duration) {
    return JumpTween(t, end, power, jumps, duration, false).SetEase(Ease::Linear);
}

Tween TransformTweens::LocalJump(Transform& t, Vec3 end, float power, int jumps, float duration) {
    return JumpTween(t, end, power, jumps, duration, true).SetEase(Ease::Linear);
}

Tween TransformTweens::PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato,
                                     float elasticity) {
    return Shaped<Vec3>(
               t, duration, [](Transform& tr) { return tr.localPosition(); },
               [punch, vibrato, elasticity](Transform& tr, Vec3 start, float e) {
                   tr.SetLocalPosition(start + punch * PunchOffset(e, vibrato, elasticity));
               })
        .SetEase(Ease::Linear);
}

Tween TransformTweens::PunchRotation(Transform& t, float punchDegrees, float duration, int vibrato,
                                     float elasticity) {
    return Shaped<float>(
               t, duration, [](Transform& tr) { return tr.localRotation(); },
               [punchDegrees, vibrato, elasticity](Transform& tr, float start, float e) {
                   tr.SetLocalRotation(start + punchDegrees * PunchOffset(e, vibrato, elasticity));
               })
        .SetEase(Ease::Linear);
}

Tween TransformTweens::PunchScale(Transform& t, Vec3 punch, float duration, int vibrato, float elasticity) {
    return Shaped<Vec3>(
               t, duration, [](Transform& tr) { return tr.localScale(); },
               [punch, vibrato, elasticity](Transform& tr, Vec3 start, float e) {
                   tr.SetLocalScale(start + punch * PunchOffset(e, vibrato, elasticity));
               })
        .SetEase(Ease::Linear);
}

Tween TransformTweens::ShakePosition(Transform& t, float duration, Vec3 strength, int vibrato,
                                     float randomness, bool snapping, bool fadeOut, bool fullyRandom) {
    struct ShakeState {
        Vec3 start;
        ShakeRandom random{0x5eedu};
        int tick = -1;
        float angle = 0;
    };
    auto state = std::make_shared<ShakeState>();
    const float shakes = std::max(1.0f, static_cast<float>(vibrato) * duration);
    Tween tween = Tween::Custom(duration, [&t, state, strength, shakes, randomness, snapping, fadeOut,
                                           fullyRandom](float e) {
        if (e <= 0 || e >= 1) {
            t.SetLocalPosition(state->start);
            return;
        }
        int tick = static_cast<int>(e * shakes);
        if (tick != state->tick) {
            state->tick = tick;
            // Each shake turns away from the last by about half a turn, give or take `randomness`.
            float turn = fullyRandom
                             ? state->random.Next() * 360.0f
                             : 180.0f + (state->random.Next() * 2 - 1) * std::clamp(randomness, 0.0f, 180.0f);
            state->angle = std::fmod(state->angle + turn, 360.0f);
        }
        float amount = fadeOut ? 1 - e : 1;
        float rad = state->angle * 3.14159265f / 180.0f;
        Vec3 offset{std::cos(rad) * strength.x * amount, std::sin(rad) * strength.y * amount, 0};
        Vec3 p = state->start + offset;
        if (snapping) p = {std::round(p.x), std::round(p.y), std::round(p.z)};
        t.SetLocalPosition(p);
    });
    tween.OnStart([&t, state] { state->start = t.localPosition(); });
    return Bind(tween.SetEase(Ease::Linear), t);
}

}  // namespace engine
