#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Ready-made tweens of a transform. Each is linked to the transform's scene object (it dies with it)
// and has the transform as its target (Tween::KillTarget(&transform)).
struct TransformTweens {
    static Tween Move(Transform& t, Vec3 end, float duration);
    static Tween LocalMove(Transform& t, Vec3 end, float duration);
    // Moves by `delta` adding only its own steps, so several can run on the same transform at once.
    static Tween BlendableMoveBy(Transform& t, Vec3 delta, float duration);
    // Degrees about z; `shortest` takes the shorter way round.
    static Tween Rotate(Transform& t, float endDegrees, float duration, bool shortest = true);
    static Tween LocalRotate(Transform& t, float endDegrees, float duration, bool shortest = true);
    static Tween Scale(Transform& t, Vec3 end, float duration);
    // Arcs `jumps` times of height `power` while moving to `end`.
    static Tween Jump(Transform& t, Vec3 end, float power, int jumps, float duration);
    static Tween LocalJump(Transform& t, Vec3 end, float power, int jumps, float duration);
    // Springs away by `punch` and back, `vibrato` times, with `elasticity` (0..1) of overshoot back.
    static Tween PunchPosition(Transform& t, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchRotation(Transform& t, float punchDegrees, float duration, int vibrato = 10,
                               float elasticity = 1);
    static Tween PunchScale(Transform& t, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
    // Shakes the local position around where it is, `vibrato` shakes per second of `strength`; the
    // direction of each shake turns by up to `randomness` degrees (any direction with fullyRandom).
    static Tween ShakePosition(Transform& t, float duration, Vec3 strength = {1, 1, 1}, int vibrato = 10,
                               float randomness = 90, bool snapping = false, bool fadeOut = true,
                               bool fullyRandom = false);
};

}  // namespace engine
