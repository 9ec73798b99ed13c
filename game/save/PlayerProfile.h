#pragma once

namespace game {

// The profile type of the game's store: no fields; the game never creates a profile.
struct PlayerProfile {
    static constexpr bool kSaveRecord = true;

    template <class Self, class Visitor>
    static void Fields(Self&, Visitor&&) {}
};

}  // namespace game
