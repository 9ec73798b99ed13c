#include "engine/assets/AtlasFile.h"

#include "engine/assets/MediaFile.h"
#include "engine/core/JsonFields.h"
#include "engine/core/JsonFile.h"

namespace engine {

std::optional<AtlasFile> AtlasFile::Read(const std::filesystem::path& contentDir, const std::string& file,
                                         ContentProblems& problems) {
    auto json = ReadJsonFile(contentDir, file, problems);
    if (!json) return std::nullopt;
    std::size_t before = problems.size();
    AtlasFile atlas;
    JsonFields root(*json, file, "", problems);
    // The texture lies next to the description, so its name is a path relative to that folder.
    std::string texture = root.Path("texture");
    if (!texture.empty()) atlas.texture = (std::filesystem::path(file).parent_path() / texture).generic_string();
    atlas.width = root.Int("width", 1, MAX_PICTURE_SIDE);
    atlas.height = root.Int("height", 1, MAX_PICTURE_SIDE);
    atlas.pixelsPerUnit = root.OptionalNumber("pixelsPerUnit", 100, 1, 10000);
    JsonFields sprites = root.Object("sprites");
    const auto side = static_cast<float>(MAX_PICTURE_SIDE);
    auto names = sprites.Names();
    if (sprites.present() && (names.empty() || names.size() > MAX_SPRITES))
        root.Problem("sprites", "must hold from 1 to " + std::to_string(MAX_SPRITES) + " sprites");
    for (const auto& name : names) {
        JsonFields s = sprites.Object(name);
        SpriteEntry entry;
        entry.rect = {s.Number("x", 0, side), s.Number("y", 0, side), s.Number("w", 1, side),
                      s.Number("h", 1, side)};
        if (s.ok() && (entry.rect.x + entry.rect.w > static_cast<float>(atlas.width) ||
                       entry.rect.y + entry.rect.h > static_cast<float>(atlas.height)))
            s.Problem("", "the rectangle " + json_read::FormatNumber(entry.rect.x) + "," +
                              json_read::FormatNumber(entry.rect.y) + " " + json_read::FormatNumber(entry.rect.w) +
                              "x" + json_read::FormatNumber(entry.rect.h) + " does not fit the " +
                              std::to_string(atlas.width) + "x" + std::to_string(atlas.height) + " texture");
        JsonArray hull = s.OptionalArray("hull", 3, MAX_HULL_POINTS);
        for (std::size_t i = 0; i < hull.size(); ++i) {
            Vec2 p = hull.Point(i, 0, side);
            if (p.x > entry.rect.w || p.y > entry.rect.h) {
                hull.Problem(i, "lies outside the sprite's " + json_read::FormatNumber(entry.rect.w) + "x" +
                                    json_read::FormatNumber(entry.rect.h) + " pixels");
            }
            entry.hull.push_back(p);
        }
        s.RejectUnknown();
        atlas.sprites[name] = std::move(entry);
    }
    root.RejectUnknown();
    if (problems.size() != before) return std::nullopt;
    return atlas;
}

}  // namespace engine
