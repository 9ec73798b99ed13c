#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What one emitter makes: how many particles a burst throws, how long they live, how fast they fly and
// how their size and colour change over their life (linear from start to end).
struct ParticleSettings {
    int burstCount = 24;        // particles per burst (Play)
    float ratePerSecond = 0;    // extra particles per second while playing and looping
    bool looping = false;       // keep emitting at ratePerSecond until stopped
    float lifetimeMin = 0.35f;  // seconds
    float lifetimeMax = 0.6f;
    float speedMin = 150;  // units per second (world units or canvas units, as the system draws)
    float speedMax = 320;
    float directionDeg = 90;  // centre of the emission cone, degrees counter-clockwise from +x
    float spreadDeg = 360;    // full width of the cone; 360 throws all around
    float startSize = 26;     // diameter at birth
    float endSize = 4;        // diameter at death
    Color startColor = Color::White();
    Color endColor = {1, 1, 1, 0};
    Vec2 gravity{};     // acceleration, units per second squared
    float drag = 2.5f;  // fraction of speed lost per second (exponential), 0 for none
    int maxParticles = 512;
};

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float Life01() const { return lifetime > 0 ? Mathf::Clamp01(age / lifetime) : 1.0f; }
};

// The simulation of one particle system, with no scene or drawing attached: emits, steps and reports the
// live particles. Its random source is its own small generator, seeded by the owner so runs repeat.
class ParticleEmitter {
  public:
    ParticleSettings settings;

    void SetSeed(std::uint64_t seed);
    // Throws `count` particles from a point (settings.burstCount when negative).
    void Emit(Vec2 origin, int count = -1);
    // Ages and moves every particle by dt seconds; dead ones are dropped. Negative or absurd steps are
    // clamped so a long pause cannot fling particles across the screen.
    void Step(float dt);
    void Clear() { particles_.clear(); }

    const std::vector<Particle>& particles() const { return particles_; }
    int aliveCount() const { return static_cast<int>(particles_.size()); }
    // Size and colour of a particle at its age.
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    // Continuous emission bookkeeping (ratePerSecond): fractional particles carried between steps.
    void EmitOverTime(Vec2 origin, float dt);

    static constexpr float MAX_STEP = 0.25f;

  private:
    float Next01();
    float Range(float a, float b) { return a + (b - a) * Next01(); }

    std::vector<Particle> particles_;
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
    float rateCarry_ = 0;
};

}  // namespace engine
