#include "game/content/ConfigLoader.h"

#include <cstdint>
#include <limits>

#include "engine/core/JsonFields.h"
#include "engine/core/JsonFile.h"

namespace game {
namespace fs = std::filesystem;
using engine::JsonArray;
using engine::JsonFields;

namespace {
// A colour as [r, g, b, a] of numbers in 0..1.
engine::Color ReadColor(JsonFields& f, const char* name, engine::Color fallback) {
    JsonArray v = f.OptionalArray(name, 4, 4);
    if (v.empty()) return fallback;
    return {v.Number(0, 0, 1), v.Number(1, 0, 1), v.Number(2, 0, 1), v.Number(3, 0, 1)};
}
}  // namespace

std::set<std::string> ConfigLoader::UiPictureNames(const UiPictures& pictures) {
    std::set<std::string> names;
    for (auto& [name, picture] : pictures) names.insert(name);
    return names;
}

CurrencyConfig ConfigLoader::LoadCurrencies(const fs::path& dir, const std::set<std::string>& pictures,
                                            ContentProblems& problems) {
    CurrencyConfig config;
    const std::string file = CURRENCIES_FILE;
    auto json = engine::ReadJsonFile(dir, file, problems);
    if (!json) return config;
    JsonFields root(*json, file, "", problems);
    if (!root.present()) return config;
    JsonArray list = root.Array("_currencies", 1, 100);
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonFields f = list.Object(i);
        CurrencyDefinition c;
        c.id = f.Name("_id");
        c.isInfinite = f.OptionalBool("_isInfinite", true);
        c.maxCount = f.OptionalInt("_maxCount", 0, 0, std::numeric_limits<std::int32_t>::max());
        c.icon = f.Name("_icon");
        c.textColor = ReadColor(f, "_textColor", engine::Color::White());
        c.displayName = f.OptionalString("_displayName", "");
        f.RejectUnknown();
        if (!c.id.empty() && config.Find(c.id)) f.Problem("_id", "currency '" + c.id + "' is listed twice");
        if (!c.isInfinite && c.maxCount < 1)
            f.Problem("_maxCount", "a capped currency needs a cap of at least 1");
        if (!c.icon.empty() && !pictures.count(c.icon))
            f.Problem("_icon", "interface picture '" + c.icon + "' does not exist");
        config.currencies.push_back(c);
    }
    config.softCurrency = root.Name("_softCurrency");
    config.ticketCurrency = root.OptionalString("_ticketCurrency", "");
    root.RejectUnknown();
    if (!config.softCurrency.empty() && !config.Find(config.softCurrency))
        root.Problem("_softCurrency", "currency '" + config.softCurrency + "' is not in _currencies");
    if (!config.ticketCurrency.empty() && !config.Find(config.ticketCurrency))
        root.Problem("_ticketCurrency", "currency '" + config.ticketCurrency + "' is not in _currencies");
    return config;
}

BoosterConfig ConfigLoader::LoadBoosters(const fs::path& dir, const std::set<std::string>& pictures,
                                         const CurrencyConfig& currencies, ContentProblems& problems) {
    BoosterConfig config;
    const std::string file = BOOSTERS_FILE;
    auto json = engine::ReadJsonFile(dir, file, problems);
    if (!json) return config;
    JsonFields root(*json, file, "", problems);
    if (!root.present()) return config;
    constexpr int MAX_COUNT = 1000000;
    JsonArray list = root.Array("_boostConfigs", 1, 100);
    for (std::size_t i = 0; i < list.size(); ++i) {
        JsonFields f = list.Object(i);
        BoosterDefinition b;
        b.name = f.OptionalString("_name", "");
        b.id = f.Name("_id");
        b.defaultValue = f.OptionalInt("DefaultValue", 0, 0, MAX_COUNT);
        b.icon = f.Name("Icon");
        b.costInShop = f.OptionalInt("_costInShop", 300, 0, MAX_COUNT);
        b.currency = f.Name("_targetCurrency");
        b.nameReadable = f.OptionalString("_nameReadable", "");
        b.description = f.OptionalString("_description", "", 1000);
        f.RejectUnknown();
        for (const auto& other : config.boosters)
            if (!b.id.empty() && other.id == b.id) f.Problem("_id", "booster '" + b.id + "' is listed twice");
        if (!b.icon.empty() && !pictures.count(b.icon))
            f.Problem("Icon", "interface picture '" + b.icon + "' does not exist");
        if (!b.currency.empty() && !currencies.Find(b.currency))
            f.Problem("_targetCurrency",
                      "currency '" + b.currency + "' is not configured in " + std::string(CURRENCIES_FILE));
        config.boosters.push_back(b);
    }
    if (JsonFields f = root.OptionalObject("BoostInstaller"); f.present()) {
        auto& s = config.installer;
        constexpr float LONGEST = 600;  // seconds
        s.duration = f.OptionalNumber("_duration", 1, 0, LONGEST);
        s.afterCollectingDelay = f.OptionalNumber("_afterCollectingDelay", 1, 0, LONGEST);
        s.minMagnetItemsCount = f.OptionalInt("_minMagnetItemsCount", 3, 1, 100);
        s.maxMagnetItemsCount = f.OptionalInt("_maxMagnetItemsCount", 5, 1, 100);
        s.compassDuration = f.OptionalNumber("_compassDuration", 15, 0, LONGEST);
        s.getItemDelay = f.OptionalNumber("_getItemDelay", 0.5f, 0, LONGEST);
        s.showDuration = f.OptionalNumber("_showDuration", 0.3f, 0, LONGEST);
        f.RejectUnknown();
        if (s.maxMagnetItemsCount < s.minMagnetItemsCount)
            f.Problem("_maxMagnetItemsCount", "must be at least _minMagnetItemsCount");
    }
    if (JsonFields f = root.OptionalObject("GetBoosterByRvInstaller"); f.present()) {
        config.minDelayBetweenRvInSec = f.OptionalNumber("_minDelayBetweenRvInSec", 900, 0, 7 * 24 * 3600);
        f.RejectUnknown();
    }
    root.RejectUnknown();
    return config;
}

AdConfig ConfigLoader::LoadAds(const fs::path& dir, ContentProblems& problems) {
    AdConfig config;
    const std::string file = ADS_FILE;
    auto json = engine::ReadJsonFile(dir, file, problems);
    if (!json) return config;
    JsonFields root(*json, file, "", problems);
    if (!root.present()) return config;
    {
        JsonFields f = root.Object("Ad Installer");
        config.adInEditor = f.OptionalString("_adInEditor", "");
        config.adInBuild = f.OptionalString("_adInBuild", "");
        f.RejectUnknown();
        for (auto [member, pick] :
             {std::pair{"_adInEditor", &config.adInEditor}, {"_adInBuild", &config.adInBuild}})
            if (!pick->empty() && *pick != AdConfig::FAKE && *pick != AdConfig::VELMORA)
                f.Problem(member, "'" + *pick + "' is not a provider (\"" + AdConfig::FAKE + "\", \"" +
                                      AdConfig::VELMORA + "\" or empty)");
    }
    // Times in seconds; a day is more than any pacing needs.
    constexpr int DAY = 24 * 60 * 60;
    auto provider = [&](const char* name, AdProviderDefinition& p, bool fake) {
        JsonFields f = root.Object(name);
        p.startupShowDelay = f.OptionalInt("_startupShowDelay", 0, 0, DAY);
        p.interTime = f.OptionalInt("_interTime", 0, 0, DAY);
        p.rvTime = f.OptionalInt("_rvTime", 0, 0, DAY);
        if (fake)
            p.rewardDelay = f.OptionalNumber("_rewardDelay", 3, 0, 60);
        else
            p.maxInterstitialRetryCount = f.OptionalInt("_maxInterstitialRetryCount", 15, 1, 1000);
        f.RejectUnknown();
    };
    provider(AdConfig::FAKE, config.fake, true);
    provider(AdConfig::VELMORA, config.velmora, false);
    root.RejectUnknown();
    return config;
}

}  // namespace game
