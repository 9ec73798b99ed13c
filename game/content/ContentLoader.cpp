#include "game/content/ContentLoader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/content/ConfigLoader.h"
#include "game/content/JsonFields.h"

namespace game {
namespace fs = std::filesystem;
namespace {

std::set<std::string> AtlasNames(const fs::path& dir, ContentProblems& problems) {
    std::set<std::string> names;
    auto json = ReadJsonFile(dir, ContentLoader::OBJECTS_ATLAS, problems);
    if (!json) return names;
    if (!json->is_object() || !json->contains("sprites") || !(*json)["sprites"].is_object()) {
        problems.push_back({ContentLoader::OBJECTS_ATLAS, "sprites", "missing (expected an object)"});
        return names;
    }
    for (auto& [name, value] : (*json)["sprites"].items()) names.insert(name);
    return names;
}

std::optional<LevelDefinition> ParseLevel(const fs::path& dir, const std::string& file,
                                          const std::set<std::string>& sprites,
                                          const CurrencyConfig& currencies, ContentProblems& problems) {
    auto json = ReadJsonFile(dir, file, problems);
    if (!json) return std::nullopt;
    std::size_t before = problems.size();
    LevelDefinition level;
    level.file = file;
    JsonFields root(*json, file, "", problems);
    if (!root.ok()) return std::nullopt;
    level.name = root.String("name");
    level.theme = root.Int("theme", false, 0);
    level.level = root.Int("level", false, 0);

    {
        JsonFields map(root.Object("map"), file, "map", problems);
        level.mapPicture = map.String("picture");
        level.pixelsPerUnit = map.Number("pixelsPerUnit", false, 100);
        JsonFields rect(map.Object("rect"), file, "map.rect", problems);
        level.mapRect = {rect.Number("x"), rect.Number("y"), rect.Number("w"), rect.Number("h")};
        rect.RejectUnknown();
        map.RejectUnknown();
        if (!level.mapPicture.empty() && !fs::exists(dir / level.mapPicture))
            problems.push_back({file, "map.picture", "picture '" + level.mapPicture + "' does not exist"});
        if (level.mapRect.w <= 0 || level.mapRect.h <= 0)
            problems.push_back({file, "map.rect", "width and height must be positive"});
    }
    {
        JsonFields area(root.Object("movementArea"), file, "movementArea", problems);
        area.Vec2("leftBottom", level.areaLeftBottom.x, level.areaLeftBottom.y);
        area.Vec2("rightTop", level.areaRightTop.x, level.areaRightTop.y);
        area.RejectUnknown();
        if (level.areaRightTop.x <= level.areaLeftBottom.x || level.areaRightTop.y <= level.areaLeftBottom.y)
            problems.push_back({file, "movementArea", "rightTop must lie right of and above leftBottom"});
    }
    {
        JsonFields cam(root.Object("camera"), file, "camera", problems);
        level.zoomMax = cam.Number("maxSize");
        level.dragSensitivity = cam.Number("dragSensitivity", false, 1);
        level.zoomSensitivity = cam.Number("zoomSensitivity", false, 1);
        cam.RejectUnknown();
        if (level.zoomMax <= 0) problems.push_back({file, "camera.maxSize", "must be positive"});
    }
    {
        JsonFields seg(root.Object("segments"), file, "segments", problems);
        level.segmentColumns = seg.Int("columns");
        level.segmentRows = seg.Int("rows");
        seg.RejectUnknown();
        if (level.segmentColumns < 1 || level.segmentRows < 1)
            problems.push_back({file, "segments", "columns and rows must be at least 1"});
    }
    {
        JsonFields st(root.Object("settings"), file, "settings", problems);
        level.MaxCountOnField = st.Int("MaxCountOnField", false, 5);
        level.MaxCountAtSegment = st.Int("MaxCountAtSegment", false, 2);
        level.MinCountSegment = st.Int("MinCountSegment", false, 1);
        level.Reward = st.Int("Reward", false, 80);
        level.Currency = st.String("Currency", false, "Coins");
        st.RejectUnknown();
        if (!currencies.Find(level.Currency))
            problems.push_back(
                {file, "settings.Currency",
                 "currency '" + level.Currency + "' is not configured in " + ConfigLoader::CURRENCIES_FILE});
    }
    std::set<std::string> kindIcons;
    {
        const auto& kinds = root.Array("kinds");
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            std::string path = "kinds[" + std::to_string(i) + "]";
            JsonFields k(kinds[i], file, path, problems);
            KindDefinition kind{k.String("Name"), k.String("Icon")};
            k.RejectUnknown();
            if (!kind.Icon.empty() && !sprites.empty() && !sprites.count(kind.Icon))
                problems.push_back(
                    {file, path + ".Icon", "picture '" + kind.Icon + "' does not exist in the atlas"});
            if (!kindIcons.insert(kind.Icon).second)
                problems.push_back({file, path + ".Icon", "kind '" + kind.Icon + "' is listed twice"});
            level.kinds.push_back(kind);
        }
        if (kinds.is_array() && kinds.empty())
            problems.push_back({file, "kinds", "a level needs at least one kind"});
    }
    const engine::Rect& m = level.mapRect;
    auto inside = [&](engine::Vec2 p) {
        return p.x >= m.x && p.x <= m.xMax() && p.y >= m.y && p.y <= m.yMax() &&
               p.x >= level.areaLeftBottom.x && p.x <= level.areaRightTop.x &&
               p.y >= level.areaLeftBottom.y && p.y <= level.areaRightTop.y;
    };
    std::map<std::string, int> perKind;
    {
        const auto& objects = root.Array("objects");
        for (std::size_t i = 0; i < objects.size(); ++i) {
            std::string path = "objects[" + std::to_string(i) + "]";
            JsonFields f(objects[i], file, path, problems);
            ObjectDefinition o;
            o.id = f.String("id");
            o.kind = f.String("kind");
            o.picture = f.String("picture");
            f.Vec2("position", o.position.x, o.position.y);
            o.scale = f.Number("scale", false, 1);
            o.rotation = f.Number("rotation", false, 0);
            o.order = f.Int("order", false, 100);
            f.RejectUnknown();
            if (!o.kind.empty() && !kindIcons.count(o.kind))
                problems.push_back({file, path + ".kind", "kind '" + o.kind + "' is not in kinds"});
            if (!o.picture.empty() && !sprites.empty() && !sprites.count(o.picture))
                problems.push_back(
                    {file, path + ".picture", "picture '" + o.picture + "' does not exist in the atlas"});
            if (!inside(o.position))
                problems.push_back({file, path + ".position",
                                    "object '" + o.id + "' lies outside the map or movement area"});
            if (o.scale <= 0) problems.push_back({file, path + ".scale", "must be positive"});
            ++perKind[o.kind];
            level.objects.push_back(o);
        }
        for (auto& k : level.kinds)
            if (!perKind.count(k.Icon))
                problems.push_back({file, "kinds", "kind '" + k.Icon + "' has no objects"});
    }
    {
        const auto& decoys = root.Array("decoys", false);
        for (std::size_t i = 0; i < decoys.size(); ++i) {
            std::string path = "decoys[" + std::to_string(i) + "]";
            JsonFields f(decoys[i], file, path, problems);
            DecoyDefinition d;
            d.picture = f.String("picture");
            f.Vec2("position", d.position.x, d.position.y);
            d.scale = f.Number("scale", false, 1);
            d.rotation = f.Number("rotation", false, 0);
            d.order = f.Int("order", false, 50);
            f.RejectUnknown();
            if (!d.picture.empty() && !sprites.empty() && !sprites.count(d.picture))
                problems.push_back(
                    {file, path + ".picture", "picture '" + d.picture + "' does not exist in the atlas"});
            level.decoys.push_back(d);
        }
    }
    {
        // Coins sit above every picture of the map unless the file says otherwise, so none is covered.
        int top = 0;
        for (auto& o : level.objects) top = std::max(top, o.order);
        for (auto& d : level.decoys) top = std::max(top, d.order);
        const auto& coins = root.Array("coins", false);
        for (std::size_t i = 0; i < coins.size(); ++i) {
            std::string path = "coins[" + std::to_string(i) + "]";
            JsonFields f(coins[i], file, path, problems);
            CoinDefinition c;
            c.id = f.String("id");
            f.Vec2("position", c.position.x, c.position.y);
            c.amount = f.Int("amount");
            c.currency = f.String("currency", false, level.Currency);
            c.rv = f.Bool("rv", false, false);
            c.order = f.Int("order", false, top + 1 + static_cast<int>(i));
            f.RejectUnknown();
            if (f.Has("id") && c.id.find_first_not_of(" \t") == std::string::npos)
                problems.push_back({file, path + ".id", "must not be empty"});
            if (f.Has("amount") && c.amount < 1)
                problems.push_back({file, path + ".amount", "must be at least 1"});
            if (!c.currency.empty() && !currencies.Find(c.currency))
                problems.push_back(
                    {file, path + ".currency",
                     "currency '" + c.currency + "' is not configured in " + ConfigLoader::CURRENCIES_FILE});
            if (f.Has("position") && !inside(c.position))
                problems.push_back(
                    {file, path + ".position", "coin '" + c.id + "' lies outside the map or movement area"});
            level.coins.push_back(c);
        }
    }
    root.RejectUnknown();
    if (problems.size() != before) return std::nullopt;
    return level;
}

}  // namespace

std::optional<LevelDefinition> ContentLoader::LoadLevel(const fs::path& dir, const std::string& file,
                                                        ContentProblems& problems) {
    auto sprites = AtlasNames(dir, problems);
    auto currencies =
        ConfigLoader::LoadCurrencies(dir, ConfigLoader::UiPictureNames(dir, problems), problems);
    return ParseLevel(dir, file, sprites, currencies, problems);
}

std::optional<GameContent> ContentLoader::Load(const fs::path& dir, ContentProblems& problems) {
    std::size_t before = problems.size();
    GameContent content;
    content.directory = dir.string();
    auto sprites = AtlasNames(dir, problems);
    auto pictures = ConfigLoader::UiPictureNames(dir, problems);
    content.currencies = ConfigLoader::LoadCurrencies(dir, pictures, problems);
    content.ads = ConfigLoader::LoadAds(dir, problems);
    auto json = ReadJsonFile(dir, THEMES_FILE, problems);
    if (!json) return std::nullopt;
    JsonFields root(*json, THEMES_FILE, "", problems);
    const auto& themes = root.Array("themes");
    root.RejectUnknown();
    if (themes.is_array() && themes.empty())
        problems.push_back({THEMES_FILE, "themes", "there must be at least one theme"});
    std::map<std::string, std::string> idOwner;  // object id -> level file
    std::set<std::string> loaded;
    for (std::size_t t = 0; t < themes.size(); ++t) {
        std::string path = "themes[" + std::to_string(t) + "]";
        JsonFields f(themes[t], THEMES_FILE, path, problems);
        ThemeDefinition theme;
        theme.Name = f.String("name");
        theme.Preview = f.String("preview", false);
        theme.NextThemeUnlocksAfter = f.Int("NextThemeUnlocksAfter", false, 3);
        const auto& levels = f.Array("levels");
        f.RejectUnknown();
        if (!theme.Preview.empty() && !fs::exists(dir / theme.Preview))
            problems.push_back(
                {THEMES_FILE, path + ".preview", "picture '" + theme.Preview + "' does not exist"});
        if (theme.NextThemeUnlocksAfter < 1)
            problems.push_back({THEMES_FILE, path + ".NextThemeUnlocksAfter", "must be at least 1"});
        if (levels.is_array() && levels.empty())
            problems.push_back({THEMES_FILE, path + ".levels", "theme '" + theme.Name + "' has no levels"});
        for (std::size_t l = 0; l < levels.size(); ++l) {
            std::string lpath = path + ".levels[" + std::to_string(l) + "]";
            if (!levels[l].is_string() || levels[l].get<std::string>().empty()) {
                problems.push_back({THEMES_FILE, lpath, "must be a level file name"});
                continue;
            }
            std::string file = levels[l].get<std::string>();
            theme.Levels.push_back(file);
            if (!loaded.insert(file).second) continue;  // a level may be listed twice; it is read once
            auto level = ParseLevel(dir, file, sprites, content.currencies, problems);
            if (!level) continue;
            // Hidden objects and coins share the saved list of what was taken, so they share ids' space.
            auto claim = [&](const std::string& id, const std::string& field) {
                auto [it, fresh] = idOwner.emplace(id, file);
                if (!fresh)
                    problems.push_back(
                        {file, field, "id '" + id + "' is used again (first in " + it->second + ")"});
            };
            for (std::size_t i = 0; i < level->objects.size(); ++i)
                claim(level->objects[i].id, "objects[" + std::to_string(i) + "].id");
            for (std::size_t i = 0; i < level->coins.size(); ++i)
                claim(level->coins[i].id, "coins[" + std::to_string(i) + "].id");
            content.levels.push_back(std::move(*level));
        }
        content.themes.push_back(std::move(theme));
    }
    if (problems.size() != before) return std::nullopt;
    return content;
}

}  // namespace game
