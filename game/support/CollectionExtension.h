#pragma once
#include <utility>
#include <vector>

#include "game/support/Random.h"

namespace game {

struct CollectionExtension {
    // In-place Fisher-Yates shuffle from the end. Lists of 0 or 1 elements draw nothing.
    template <typename List>
    static void Shuffle(List& list, Random& random) {
        auto n = static_cast<int>(list.size());
        while (n > 1) {
            int k = random.Range(0, n);
            --n;
            using std::swap;
            swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }
    // With the game-wide source.
    template <typename List>
    static void Shuffle(List& list) {
        Shuffle(list, Random::Game());
    }
};

}  // namespace game
