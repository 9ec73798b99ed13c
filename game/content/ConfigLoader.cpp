#include "game/content/ConfigLoader.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "game/content/JsonFields.h"

namespace game {
namespace fs = std::filesystem;

namespace {
// A colour as [r, g, b, a] of numbers in 0..1.
engine::Color ReadColor(JsonFields& f, const char* name, engine::Color fallback) {
    if (!f.Has(name)) return fallback;
    const auto& v = f.Array(name, false);
    bool ok = v.is_array() && v.size() == 4;
    float c[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; ok && i < 4; ++i) {
        ok = v[i].is_number() && v[i].get<double>() >= 0 && v[i].get<double>() <= 1;
        if (ok) c[i] = v[i].get<float>();
    }
    if (!ok) {
        f.Problem(name, "must be [r, g, b, a] with four numbers from 0 to 1");
        return fallback;
    }
    return {c[0], c[1], c[2], c[3]};
}
}  // namespace

std::set<std::string> ConfigLoader::UiPictureNames(const fs::path& dir, ContentProblems& problems) {
    std::set<std::string> names;
    auto json = ReadJsonFile(dir, UI_ART_FILE, problems);
    if (!json) return names;
    if (!json->is_object() || !json->contains("pictures") || !(*json)["pictures"].is_object()) {
        problems.push_back({UI_ART_FILE, "pictures", "missing (expected an object)"});
        return names;
    }
    for (auto& [name, value] : (*json)["pictures"].items()) names.insert(name);
    return names;
}

CurrencyConfig ConfigLoader::LoadCurrencies(const fs::path& dir, const std::set<std::string>& pictures,
                                            ContentProblems& problems) {
    CurrencyConfig config;
    const std::string file = CURRENCIES_FILE;
    auto json = ReadJsonFile(dir, file, problems);
    if (!json) return config;
    JsonFields root(*json, file, "", problems);
    if (!root.ok()) return config;
    const auto& list = root.Array("_currencies");
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::string path = "_currencies[" + std::to_string(i) + "]";
        JsonFields f(list[i], file, path, problems);
        CurrencyDefinition c;
        c.id = f.String("_id");
        c.isInfinite = f.Bool("_isInfinite", false, true);
        c.maxCount = f.Int("_maxCount", false, 0);
        c.icon = f.String("_icon");
        c.textColor = ReadColor(f, "_textColor", engine::Color::White());
        c.displayName = f.String("_displayName", false, "");
        f.RejectUnknown();
        if (f.Has("_id") && c.id.empty()) problems.push_back({file, path + "._id", "must not be empty"});
        if (!c.id.empty() && config.Find(c.id))
            problems.push_back({file, path + "._id", "currency '" + c.id + "' is listed twice"});
        if (!c.isInfinite && c.maxCount < 1)
            problems.push_back({file, path + "._maxCount", "a capped currency needs a cap of at least 1"});
        if (c.maxCount < 0) problems.push_back({file, path + "._maxCount", "must not be negative"});
        if (!c.icon.empty() && !pictures.count(c.icon))
            problems.push_back({file, path + "._icon", "interface picture '" + c.icon + "' does not exist"});
        config.currencies.push_back(c);
    }
    if (list.is_array() && list.empty())
        problems.push_back({file, "_currencies", "at least one currency is needed"});
    config.softCurrency = root.String("_softCurrency");
    config.ticketCurrency = root.String("_ticketCurrency", false, "");
    root.RejectUnknown();
    if (!config.softCurrency.empty() && !config.Find(config.softCurrency))
        problems.push_back(
            {file, "_softCurrency", "currency '" + config.softCurrency + "' is not in _currencies"});
    if (!config.ticketCurrency.empty() && !config.Find(config.ticketCurrency))
        problems.push_back(
            {file, "_ticketCurrency", "currency '" + config.ticketCurrency + "' is not in _currencies"});
    return config;
}

AdConfig ConfigLoader::LoadAds(const fs::path& dir, ContentProblems& problems) {
    AdConfig config;
    const std::string file = ADS_FILE;
    auto json = ReadJsonFile(dir, file, problems);
    if (!json) return config;
    JsonFields root(*json, file, "", problems);
    if (!root.ok()) return config;
    {
        JsonFields f(root.Object("Ad Installer"), file, "Ad Installer", problems);
        config.adInEditor = f.String("_adInEditor", false, "");
        config.adInBuild = f.String("_adInBuild", false, "");
        f.RejectUnknown();
        for (auto* pick : {&config.adInEditor, &config.adInBuild})
            if (!pick->empty() && *pick != AdConfig::FAKE && *pick != AdConfig::VELMORA)
                problems.push_back({file, f.PathOf(pick == &config.adInEditor ? "_adInEditor" : "_adInBuild"),
                                    "'" + *pick + "' is not a provider (\"" + AdConfig::FAKE + "\", \"" +
                                        AdConfig::VELMORA + "\" or empty)"});
    }
    auto provider = [&](const char* name, AdProviderDefinition& p, bool fake) {
        JsonFields f(root.Object(name), file, name, problems);
        p.startupShowDelay = f.Int("_startupShowDelay", false, 0);
        p.interTime = f.Int("_interTime", false, 0);
        p.rvTime = f.Int("_rvTime", false, 0);
        for (auto [field, value] : {std::pair{"_startupShowDelay", p.startupShowDelay},
                                    {"_interTime", p.interTime},
                                    {"_rvTime", p.rvTime}})
            if (value < 0) problems.push_back({file, f.PathOf(field), "must not be negative"});
        if (fake) {
            p.rewardDelay = f.Number("_rewardDelay", false, 3);
            if (!(p.rewardDelay >= 0 && p.rewardDelay <= 60))
                problems.push_back({file, f.PathOf("_rewardDelay"), "must be from 0 to 60 seconds"});
        } else {
            p.maxInterstitialRetryCount = f.Int("_maxInterstitialRetryCount", false, 15);
            if (p.maxInterstitialRetryCount < 1)
                problems.push_back({file, f.PathOf("_maxInterstitialRetryCount"), "must be at least 1"});
        }
        f.RejectUnknown();
    };
    provider(AdConfig::FAKE, config.fake, true);
    provider(AdConfig::VELMORA, config.velmora, false);
    root.RejectUnknown();
    return config;
}

}  // namespace game
