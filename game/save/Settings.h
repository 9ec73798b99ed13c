#pragma once

namespace game {

// The player's options as saved (the options service of the game mirrors them).
struct Settings {
    static constexpr bool kSaveRecord = true;

    bool IsHapticsEnabled = true;
    float SoundVolume = 1.0f;
    float MusicVolume = 1.0f;

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor&& visit) {
        visit("IsHapticsEnabled", self.IsHapticsEnabled);
        visit("SoundVolume", self.SoundVolume);
        visit("MusicVolume", self.MusicVolume);
    }
};

}  // namespace game
