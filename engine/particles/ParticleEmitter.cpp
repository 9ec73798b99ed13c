#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleEmitter::SetSeed(std::uint64_t seed) {
    // Zero would keep xorshift at zero forever.
    state_ = seed ? seed : 0x9E3779B97F4A7C15ull;
    rateCarry_ = 0;
}

float ParticleEmitter::Next01() {
    // xorshift64*: small, fast and the same on every platform.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    std::uint64_t r = state_ * 2685821657736338717ull;
    return static_cast<float>(r >> 40) / static_cast<float>(1ull << 24);
}

void ParticleEmitter::Emit(Vec2 origin, int count) {
    if (count < 0) count = settings.burstCount;
    int room = std::max(0, settings.maxParticles - aliveCount());
    count = std::min(count, room);
    float lo = std::min(settings.lifetimeMin, settings.lifetimeMax);
    float hi = std::max(settings.lifetimeMin, settings.lifetimeMax);
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = origin;
        float angle = (settings.directionDeg + (Next01() - 0.5f) * settings.spreadDeg) * DEG2RAD;
        float speed = Range(settings.speedMin, settings.speedMax);
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.lifetime = Range(lo, hi);
        particles_.push_back(p);
    }
}

void ParticleEmitter::EmitOverTime(Vec2 origin, float dt) {
    if (settings.ratePerSecond <= 0 || !(dt > 0)) return;
    rateCarry_ += settings.ratePerSecond * std::min(dt, MAX_STEP);
    int whole = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(whole);
    if (whole > 0) Emit(origin, whole);
}

void ParticleEmitter::Step(float dt) {
    if (!(dt > 0)) return;  // also rejects NaN
    dt = std::min(dt, MAX_STEP);
    float keep = settings.drag > 0 ? std::exp(-settings.drag * dt) : 1.0f;
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity = (p.velocity + settings.gravity * dt) * keep;
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());
}

float ParticleEmitter::SizeOf(const Particle& p) const {
    return Mathf::LerpUnclamped(settings.startSize, settings.endSize, p.Life01());
}

Color ParticleEmitter::ColorOf(const Particle& p) const {
    return Color::Lerp(settings.startColor, settings.endColor, p.Life01());
}

}  // namespace engine
