#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vec3 LerpValue(Vec3 a, Vec3 b, float t) {
    return Vec3::Lerp(a, b, t);
}
float LerpValue(float a, float b, float t) {
    return Mathf::LerpUnclamped(a, b, t);
}

template <typename T>
std::optional<T> SampleKeys(const std::vector<AnimationClip::Key<T>>& keys, float time) {
    if (keys.empty()) return std::nullopt;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const AnimationClip::Key<T>& k) { return t < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float t = span > 0 ? (time - prev->time) / span : 1.0f;
    return LerpValue(prev->value, next->value, t);
}

template <typename T>
void Insert(std::vector<AnimationClip::Key<T>>& keys, float time, T value) {
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const AnimationClip::Key<T>& k) { return t < k.time; });
    keys.insert(it, AnimationClip::Key<T>{time, value});
}

template <typename T>
float LastTime(const std::vector<AnimationClip::Key<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

}  // namespace

float AnimationClip::Length() const {
    return std::max({LastTime(position), LastTime(scale), LastTime(alpha)});
}

AnimationClip::Sample AnimationClip::Evaluate(float time) const {
    float length = Length();
    if (loop && length > 0) {
        time = std::fmod(time, length);
        if (time < 0) time += length;
    }
    return Sample{SampleKeys(position, time), SampleKeys(scale, time), SampleKeys(alpha, time)};
}

AnimationClip& AnimationClip::AddPosition(float time, Vec3 value) {
    Insert(position, time, value);
    return *this;
}

AnimationClip& AnimationClip::AddScale(float time, Vec3 value) {
    Insert(scale, time, value);
    return *this;
}

AnimationClip& AnimationClip::AddAlpha(float time, float value) {
    Insert(alpha, time, value);
    return *this;
}

}  // namespace engine
