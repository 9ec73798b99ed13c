#include "game/content/ContentLoader.h"

#include <algorithm>
#include <map>
#include <set>
#include <system_error>

#include "engine/assets/AtlasFile.h"
#include "engine/assets/MediaFile.h"
#include "engine/core/JsonFields.h"
#include "engine/core/JsonFile.h"
#include "game/content/ConfigLoader.h"
#include "game/content/LevelFile.h"
#include "game/content/MediaChecks.h"

namespace game {
namespace fs = std::filesystem;
using engine::JsonArray;
using engine::JsonFields;

namespace {

std::set<std::string> NamesOf(const engine::AtlasFile& atlas) {
    std::set<std::string> names;
    for (auto& [name, sprite] : atlas.sprites) names.insert(name);
    return names;
}

// The atlases and their textures; the sprite names of the 1x atlas (none when it is unreadable).
std::optional<std::set<std::string>> ReadAtlases(const fs::path& dir, MediaChecks* media, ContentProblems& problems) {
    auto atlas = engine::AtlasFile::Read(dir, ContentLoader::OBJECTS_ATLAS, problems);
    if (!atlas) return std::nullopt;
    if (media) media->Picture(ContentLoader::OBJECTS_ATLAS, "texture", atlas->texture, atlas->width, atlas->height);
    auto names = NamesOf(*atlas);
    std::error_code ec;
    if (fs::symlink_status(dir / ContentLoader::OBJECTS_ATLAS_2X, ec).type() != fs::file_type::not_found) {
        // The game switches between the two by screen density, so a picture missing from one would vanish.
        if (auto twice = engine::AtlasFile::Read(dir, ContentLoader::OBJECTS_ATLAS_2X, problems)) {
            if (media)
                media->Picture(ContentLoader::OBJECTS_ATLAS_2X, "texture", twice->texture, twice->width,
                               twice->height);
            auto names2x = NamesOf(*twice);
            for (auto& n : names)
                if (!names2x.count(n))
                    problems.push_back({ContentLoader::OBJECTS_ATLAS_2X, "sprites",
                                        "'" + n + "' is in " + ContentLoader::OBJECTS_ATLAS + " but not here"});
            for (auto& n : names2x)
                if (!names.count(n))
                    problems.push_back({ContentLoader::OBJECTS_ATLAS_2X, "sprites",
                                        "'" + n + "' is not in " + std::string(ContentLoader::OBJECTS_ATLAS)});
        }
    }
    return names;
}

std::optional<UiPictures> ReadUiArt(const fs::path& dir, MediaChecks* media, ContentProblems& problems) {
    const std::string file = ContentLoader::UI_ART_FILE;
    auto json = engine::ReadJsonFile(dir, file, problems);
    if (!json) return std::nullopt;
    std::size_t before = problems.size();
    UiPictures pictures;
    JsonFields root(*json, file, "", problems);
    JsonFields list = root.Object("pictures");
    const int side = engine::MAX_PICTURE_SIDE;
    for (const auto& name : list.Names()) {
        JsonFields p = list.Object(name);
        UiPictureDefinition d;
        d.file = p.Path("file");
        d.width = p.Int("w", 1, side);
        d.height = p.Int("h", 1, side);
        if (media) media->Picture(file, p.PathOf("file"), d.file, d.width, d.height);
        JsonArray border = p.OptionalArray("border", 4, 4);
        for (std::size_t i = 0; i < border.size(); ++i)
            d.border[i] = static_cast<float>(border.Int(i, 0, side));
        // left + right and top + bottom must leave a middle to stretch.
        if (!border.empty() && p.ok() && (d.border[0] + d.border[2] > static_cast<float>(d.width) ||
                                          d.border[1] + d.border[3] > static_cast<float>(d.height)))
            p.Problem("border", "the insets are wider or taller than the picture");
        if (p.Has("hotspot")) {
            d.hasHotspot = true;
            d.hotspot = p.Point("hotspot", 0, static_cast<float>(side));
            if (p.ok() && (d.hotspot.x > static_cast<float>(d.width) || d.hotspot.y > static_cast<float>(d.height)))
                p.Problem("hotspot", "lies outside the picture");
        }
        p.RejectUnknown();
        pictures[name] = d;
    }
    root.RejectUnknown();
    for (const char* needed : ContentLoader::UI_PICTURES)
        if (list.present() && !pictures.count(needed))
            problems.push_back({file, "pictures", std::string("has no picture '") + needed + "', which the game shows"});
    if (problems.size() != before) return std::nullopt;
    return pictures;
}

// Configuration assets: every file under config/ must be a JSON object the reading layer accepts.
void ReadConfigs(const fs::path& dir, ContentProblems& problems) {
    std::error_code ec;
    fs::directory_iterator it(dir / ContentLoader::CONFIG_DIR, ec), end;
    if (ec) return;  // no configuration folder: every service keeps its defaults
    std::vector<std::string> files;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        files.push_back(std::string(ContentLoader::CONFIG_DIR) + "/" + it->path().filename().string());
    }
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        if (fs::path(file).extension() != ".json") {
            problems.push_back({file, "(file)", "is not a configuration file (config/ holds only .json files)"});
            continue;
        }
        if (auto json = engine::ReadJsonFile(dir, file, problems); json && !json->is_object())
            problems.push_back({file, "(root)", "must be an object"});
    }
}

// Where themes.json lists each level file, in the order first listed.
struct Listing {
    std::vector<std::string> order;
    std::map<std::string, std::vector<std::pair<int, int>>> places;
};

std::vector<ThemeDefinition> ReadThemes(const nlohmann::json& json, MediaChecks* media, Listing& listing,
                                        ContentProblems& problems) {
    const std::string file = ContentLoader::THEMES_FILE;
    std::vector<ThemeDefinition> out;
    JsonFields root(json, file, "", problems);
    JsonArray themes = root.Array("themes", 1, ContentLoader::MAX_THEMES);
    root.RejectUnknown();
    for (std::size_t t = 0; t < themes.size(); ++t) {
        JsonFields f = themes.Object(t);
        ThemeDefinition theme;
        theme.Name = f.Name("name");
        theme.Preview = f.OptionalPath("preview");
        if (media) media->Picture(file, f.PathOf("preview"), theme.Preview);
        theme.NextThemeUnlocksAfter = f.OptionalInt("NextThemeUnlocksAfter", 3, 1, 1000);
        JsonArray levels = f.Array("levels", 1, ContentLoader::MAX_LEVELS_PER_THEME);
        f.RejectUnknown();
        for (std::size_t l = 0; l < levels.size(); ++l) {
            std::string level = levels.Path(l);
            if (level.empty()) continue;
            if (fs::path(level).extension() != ".json") {
                levels.Problem(l, "'" + level + "' must be a .json level file");
                continue;
            }
            theme.Levels.push_back(level);
            auto& places = listing.places[level];
            if (places.empty()) listing.order.push_back(level);
            places.push_back({static_cast<int>(t), static_cast<int>(l)});
        }
        out.push_back(std::move(theme));
    }
    return out;
}

}  // namespace

std::optional<GameContent> ContentLoader::Load(const fs::path& dir, ContentProblems& problems,
                                               const engine::IMediaDecoder* decoder) {
    std::size_t before = problems.size();
    GameContent content;
    content.directory = dir.string();
    MediaChecks media;
    auto sprites = ReadAtlases(dir, &media, problems);
    if (auto ui = ReadUiArt(dir, &media, problems)) content.uiPictures = std::move(*ui);
    content.currencies =
        ConfigLoader::LoadCurrencies(dir, ConfigLoader::UiPictureNames(content.uiPictures), problems);
    content.boosters = ConfigLoader::LoadBoosters(dir, ConfigLoader::UiPictureNames(content.uiPictures),
                                                  content.currencies, problems);
    content.ads = ConfigLoader::LoadAds(dir, problems);

    Listing listing;
    if (auto json = engine::ReadJsonFile(dir, THEMES_FILE, problems))
        content.themes = ReadThemes(*json, &media, listing, problems);
    std::map<std::string, std::string> idOwner;  // object id -> level file
    // A level listed twice is read once; its "theme" and "level" must name one of its places.
    for (const auto& file : listing.order) {
        auto json = engine::ReadJsonFile(dir, file, problems);
        if (!json) continue;
        LevelContext context{sprites ? &*sprites : nullptr, listing.places[file], &content.currencies, &media};
        auto level = LevelFile::Read(*json, file, context, problems);
        if (!level) continue;
        // Hidden objects and coins share the saved list of what was taken, so they share ids' space.
        auto claim = [&](const std::string& id, const std::string& field) {
            auto [it, fresh] = idOwner.emplace(id, file);
            if (!fresh)
                problems.push_back({file, field, "id '" + id + "' is used again (first in " + it->second + ")"});
        };
        for (std::size_t i = 0; i < level->objects.size(); ++i)
            claim(level->objects[i].id, "objects[" + std::to_string(i) + "].id");
        for (std::size_t i = 0; i < level->coins.size(); ++i)
            claim(level->coins[i].id, "coins[" + std::to_string(i) + "].id");
        content.levels.push_back(std::move(*level));
    }

    for (const char* sound : SOUNDS) media.Sound(sound, "(file)", sound);
    ReadConfigs(dir, problems);
    media.Run(dir, decoder, problems);
    if (problems.size() != before) return std::nullopt;
    return content;
}

std::optional<LevelDefinition> ContentLoader::LoadLevel(const fs::path& dir, const std::string& file,
                                                        ContentProblems& problems) {
    auto sprites = ReadAtlases(dir, nullptr, problems);
    auto ui = ReadUiArt(dir, nullptr, problems);
    auto currencies =
        ConfigLoader::LoadCurrencies(dir, ConfigLoader::UiPictureNames(ui ? *ui : UiPictures{}), problems);
    auto json = engine::ReadJsonFile(dir, file, problems);
    if (!json) return std::nullopt;
    LevelContext context{sprites ? &*sprites : nullptr, {}, &currencies, nullptr};
    return LevelFile::Read(*json, file, context, problems);
}

std::optional<UiPictures> ContentLoader::LoadUiArt(const fs::path& dir, ContentProblems& problems) {
    return ReadUiArt(dir, nullptr, problems);
}

}  // namespace game
