#pragma once
#include <cstdint>

namespace game {

// The game's pseudo-random source: one game-wide instance, seeded from the command line's --seed so
// that tests, bots and replays are repeatable (from the clock when no seed is given). The generator is
// our own (splitmix64), so a seed gives the same sequence on every platform and standard library.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    // The game-wide source.
    static Random& Game();
    // Reseeds the game-wide source.
    static void SeedGame(std::uint64_t seed);
    // A seed from the clock.
    static std::uint64_t ClockSeed();

    void Seed(std::uint64_t seed) { state_ = seed; }
    std::uint64_t NextU64();
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [0, 1).
    float Value();
    // Numbers drawn so far (tests check that nothing was drawn).
    std::uint64_t Draws() const { return draws_; }

  private:
    std::uint64_t state_;
    std::uint64_t draws_ = 0;
};

}  // namespace game
