#pragma once
#include <optional>
#include <string>

#include "game/ads/FakeAdController.h"
#include "game/ads/FakeAdScreen.h"

namespace game {

// How the substitute adverts behave for a run (--ads): a video runs to its end and grants the
// reward, is closed early, nothing loads, or the device is offline.
enum class AdsMode { Watch, Close, Fail, Offline };

inline std::optional<AdsMode> ParseAdsMode(const std::string& text) {
    if (text == "watch") return AdsMode::Watch;
    if (text == "close") return AdsMode::Close;
    if (text == "fail") return AdsMode::Fail;
    if (text == "offline") return AdsMode::Offline;
    return std::nullopt;
}

inline FakeAdAvailability AvailabilityOf(AdsMode mode) {
    switch (mode) {
        case AdsMode::Fail:
            return FakeAdAvailability::NotLoaded;
        case AdsMode::Offline:
            return FakeAdAvailability::Offline;
        default:
            return FakeAdAvailability::Loaded;
    }
}

// How a screen nobody touches answers in that mode (refused adverts never show a screen).
inline FakeAdAnswer UntouchedAnswerOf(AdsMode mode) {
    return mode == AdsMode::Close ? FakeAdAnswer::Close : FakeAdAnswer::Watch;
}

}  // namespace game
