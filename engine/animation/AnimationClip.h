#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A keyframed animation of an object's local position, local scale and alpha. Each property is a list
// of keys sorted by time, sampled linearly; a property without keys is left alone. Before the first key
// a property holds the first key's value, after the last key the last one's (or it wraps when looping).
class AnimationClip {
  public:
    template <typename T>
    struct Key {
        float time = 0;
        T value{};
    };

    std::string name;
    bool loop = false;
    std::vector<Key<Vec3>> position;
    std::vector<Key<Vec3>> scale;
    std::vector<Key<float>> alpha;

    // Time of the last key of any property (0 when there is none).
    float Length() const;

    // The values at a time (wrapped into the clip when looping); none for a property without keys.
    struct Sample {
        std::optional<Vec3> position;
        std::optional<Vec3> scale;
        std::optional<float> alpha;
    };
    Sample Evaluate(float time) const;

    // Builders for code-made clips.
    AnimationClip& AddPosition(float time, Vec3 value);
    AnimationClip& AddScale(float time, Vec3 value);
    AnimationClip& AddAlpha(float time, float value);
};

}  // namespace engine
