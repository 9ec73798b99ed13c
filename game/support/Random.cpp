#include "game/support/Random.h"

#include <chrono>

namespace game {

namespace {
bool g_seeded = false;
}

Random& Random::Game() {
    static Random instance;
    if (!g_seeded) {
        instance.Seed(ClockSeed());
        g_seeded = true;
    }
    return instance;
}

void Random::SeedGame(std::uint64_t seed) {
    g_seeded = true;
    Game().Seed(seed);
}

std::uint64_t Random::ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
           static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

std::uint64_t Random::NextU64() {
    ++draws_;
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r;
    do r = NextU64();
    while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(r % span));
}

float Random::Value() {
    return static_cast<float>(NextU64() >> 40) / static_cast<float>(1ull << 24);
}

}  // namespace game
