#pragma once

namespace game {

// Why an advert was refused or failed; passed with every failure event, logged by its name.
enum class AdFailReason {
    Unknown = 0,
    HasNoInternetConnection = 1,
    LockedByTimer = 2,
    AlreadyShowingOtherAdvertisment = 3,
    AdNotLoaded = 5,
};

inline const char* AdFailReasonName(AdFailReason reason) {
    switch (reason) {
        case AdFailReason::Unknown:
            return "Unknown";
        case AdFailReason::HasNoInternetConnection:
            return "HasNoInternetConnection";
        case AdFailReason::LockedByTimer:
            return "LockedByTimer";
        case AdFailReason::AlreadyShowingOtherAdvertisment:
            return "AlreadyShowingOtherAdvertisment";
        case AdFailReason::AdNotLoaded:
            return "AdNotLoaded";
    }
    return "Unknown";
}

}  // namespace game
