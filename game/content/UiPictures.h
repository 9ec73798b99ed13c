#pragma once
#include <map>
#include <string>

namespace game {

// Interface pictures the game names that the art may not have yet: until art/ui/ui.json lists one,
// its stand-in is shown. A stand-in "objects:<name>" is a sprite of the objects atlas. The art
// replaces a stand-in by adding the real name to ui.json; nothing here needs to change.
inline const std::map<std::string, std::string>& UiPictureStandIns() {
    static const std::map<std::string, std::string> standIns = {
        {"coin_stack", "coin"},
        {"ticket", "objects:key"},
        {"plus_badge", "check"},
        {"booster_compass", "objects:compass"},
        {"booster_magnet", "objects:hook"},
        {"booster_magnifier", "objects:telescope"},
        {"window_frame", "panel"},
        {"close_button", "button"},
        {"button_green", "button"},
        {"button_blue", "button"},
        {"button_grey", "button"},
        {"video_icon", "objects:telescope"},
        {"ad_interstitial", "curtain"},
        {"ad_video", "curtain"},
        {"ad_banner", "panel"},
    };
    return standIns;
}

}  // namespace game
