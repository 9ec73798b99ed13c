#pragma once
#include <filesystem>
#include <set>
#include <string>

#include "game/content/ContentProblem.h"
#include "game/content/EconomyDefinitions.h"
#include "game/content/LevelDefinition.h"

namespace game {

// Reads and checks the configuration files under content/config/ that the economy uses. Each
// problem names the file and the field; ContentLoader::Load runs these with the rest of the content.
class ConfigLoader {
  public:
    static constexpr const char* CURRENCIES_FILE = "config/Currencies.json";
    static constexpr const char* ADS_FILE = "config/Ads.json";
    static constexpr const char* BOOSTERS_FILE = "config/Boosters.json";

    // The interface pictures a config may name: those of ui.json.
    static std::set<std::string> UiPictureNames(const UiPictures& pictures);

    static CurrencyConfig LoadCurrencies(const std::filesystem::path& dir,
                                         const std::set<std::string>& pictures, ContentProblems& problems);
    // Each booster's price is paid in one of `currencies`.
    static BoosterConfig LoadBoosters(const std::filesystem::path& dir, const std::set<std::string>& pictures,
                                      const CurrencyConfig& currencies, ContentProblems& problems);
    static AdConfig LoadAds(const std::filesystem::path& dir, ContentProblems& problems);
};

}  // namespace game
