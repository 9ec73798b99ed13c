/*
 * Checks one level's JSON against the limits and the context it is given and builds a
 * LevelDefinition from it. Sections are read in an order that later ones rely on: the map and area
 * bounds before positions, the settings before the coins that inherit their currency, kinds before
 * objects, and objects and decoys before the coins stacked above them. Entries with problems are
 * still added while reading, so that the checks cover the whole file, and the level is returned
 * only if the call added no problem. Null pointers and an empty list of places in the context
 * switch off the checks that need them.
 */
#include "game/content/LevelFile.h"

#include <algorithm>
#include <map>

#include "engine/core/JsonFields.h"
#include "game/content/ConfigLoader.h"
#include "game/content/MediaChecks.h"
#include "game/level/items/CollectableObject.h"

namespace game {
namespace {
using engine::JsonArray;
using engine::JsonFields;
using engine::Vec2;
using L = LevelLimits;

// Joins the places for a message: (0, 1) and (1, 0) become "theme 0 level 1 and theme 1 level 0".
std::string Where(const std::vector<std::pair<int, int>>& listedAt) {
    std::string out;
    for (auto [theme, level] : listedAt) {
        if (!out.empty()) out += " and ";
        out += "theme " + std::to_string(theme) + " level " + std::to_string(level);
    }
    return out;
}

}  // namespace

// One below the order of a picked object, so nothing placed by a level file can share or exceed
// it.
int LevelLimits::MaxOrder() {
    return CollectableObject::PICKED_SORTING_ORDER - 1;
}

std::optional<LevelDefinition> LevelFile::Read(const nlohmann::json& json, const std::string& file,
                                               const LevelContext& context, ContentProblems& problems) {
    std::size_t before = problems.size();
    LevelDefinition level;
    level.file = file;
    JsonFields root(json, file, "", problems);
    // Without a root object each later read could only fail, so this is the one early return.
    if (!root.present()) return std::nullopt;
    level.name = root.Name("name");
    level.theme = root.Int("theme", 0, 999);
    level.level = root.Int("level", 0, 9999);
    // Compared only when the name and both numbers were read without a problem; otherwise a
    // fallback value would raise a second, misleading mismatch.
    if (!context.listedAt.empty() && root.ok()) {
        bool listed = false;
        // One match is enough. A file listed at (0, 1) and (1, 0) may say either pair, but theme 0
        // with level 0 is refused. The numbers are zero-based, like the places gathered from the
        // themes list.
        for (auto [theme, index] : context.listedAt) listed |= theme == level.theme && index == level.level;
        if (!listed)
            root.Problem("theme", "says theme " + std::to_string(level.theme) + " level " +
                                      std::to_string(level.level) + ", but themes.json lists the file as " +
                                      Where(context.listedAt));
    }

    constexpr float C = L::MAX_COORDINATE;
    bool mapOk = false, areaOk = false;  // positions are checked against them only when they were read
    {
        JsonFields map = root.Object("map");
        level.mapPicture = map.Path("picture");
        if (context.media) context.media->Picture(file, "map.picture", level.mapPicture);
        level.pixelsPerUnit = map.OptionalNumber("pixelsPerUnit", 100, 1, 10000);
        JsonFields rect = map.Object("rect");
        // Braced initialisation evaluates left to right, so problems are reported in the order x,
        // y, w, h.
        level.mapRect = {rect.Number("x", -C, C), rect.Number("y", -C, C), rect.Number("w", L::MIN_MAP_SIDE, C),
                         rect.Number("h", L::MIN_MAP_SIDE, C)};
        // Taken before RejectUnknown, so a stray extra field does not turn off the position checks
        // when the four numbers themselves are good.
        mapOk = rect.present() && rect.ok();
        rect.RejectUnknown();
        map.RejectUnknown();
    }
    {
        JsonFields area = root.Object("movementArea");
        level.areaLeftBottom = area.Point("leftBottom", -C, C);
        level.areaRightTop = area.Point("rightTop", -C, C);
        areaOk = area.present() && area.ok();
        // The corners are compared only if both were read. Equal coordinates are refused too, as
        // they would give an area with no width or height. Clearing areaOk then keeps objects and
        // coins from being measured against it.
        if (areaOk &&
            (level.areaRightTop.x <= level.areaLeftBottom.x || level.areaRightTop.y <= level.areaLeftBottom.y)) {
            area.Problem("", "rightTop must lie right of and above leftBottom");
            areaOk = false;
        }
        area.RejectUnknown();
    }
    {
        JsonFields cam = root.Object("camera");
        level.zoomMax = cam.Number("maxSize", L::MIN_CAMERA_SIZE, L::MAX_CAMERA_SIZE);
        level.dragSensitivity = cam.OptionalNumber("dragSensitivity", 1, L::MIN_SENSITIVITY, L::MAX_SENSITIVITY);
        level.zoomSensitivity = cam.OptionalNumber("zoomSensitivity", 1, L::MIN_SENSITIVITY, L::MAX_SENSITIVITY);
        cam.RejectUnknown();
    }
    {
        JsonFields seg = root.Object("segments");
        level.segmentColumns = seg.Int("columns", 1, L::MAX_GRID_SIDE);
        level.segmentRows = seg.Int("rows", 1, L::MAX_GRID_SIDE);
        // Each side has its own limit, but two sides within it can still multiply to too many
        // cells, so the product is limited separately.
        if (level.segmentColumns * level.segmentRows > L::MAX_GRID_CELLS)
            seg.Problem("", "a grid of " + std::to_string(level.segmentColumns) + "x" +
                                std::to_string(level.segmentRows) + " has more than " +
                                std::to_string(L::MAX_GRID_CELLS) + " cells");
        seg.RejectUnknown();
    }
    {
        // 0 objects on the field, or 0 per cell, would leave nothing to find.
        JsonFields st = root.Object("settings");
        level.MaxCountOnField = st.OptionalInt("MaxCountOnField", 5, 1, L::MAX_ON_FIELD);
        level.MaxCountAtSegment = st.OptionalInt("MaxCountAtSegment", 2, 1, L::MAX_ON_FIELD);
        level.MinCountSegment = st.OptionalInt("MinCountSegment", 1, 0, L::MAX_ON_FIELD);
        level.Reward = st.OptionalInt("Reward", 80, 0, L::MAX_REWARD);
        level.Currency = st.OptionalString("Currency", "Coins");
        st.RejectUnknown();
        // The default is checked as well: a level that names no currency is refused when Coins is
        // not configured.
        if (context.currencies && !context.currencies->Find(level.Currency))
            st.Problem("Currency", "currency '" + level.Currency + "' is not configured in " +
                                       ConfigLoader::CURRENCIES_FILE);
    }
    // An empty name is skipped because there is nothing to look up, and a null sprite set means
    // that the atlas could not be read.
    auto inAtlas = [&](JsonFields& f, const char* member, const std::string& name) {
        if (!name.empty() && context.sprites && !context.sprites->count(name))
            f.Problem(member, "picture '" + name + "' does not exist in the atlas");
    };
    // Serves both as the set of known kinds and as a count of the objects of each, so the kinds
    // must be read before the objects.
    std::map<std::string, int> perKind;  // icon -> objects
    {
        JsonArray kinds = root.Array("kinds", 1, L::MAX_KINDS);
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            JsonFields k = kinds.Object(i);
            KindDefinition kind{k.Name("Name"), k.Name("Icon")};
            k.RejectUnknown();
            inAtlas(k, "Icon", kind.Icon);
            // emplace fails when the icon is already there, which is how a repeated kind is found
            // without resetting its count.
            if (!kind.Icon.empty() && !perKind.emplace(kind.Icon, 0).second)
                k.Problem("Icon", "kind '" + kind.Icon + "' is listed twice");
            level.kinds.push_back(kind);
        }
    }
    const engine::Rect& m = level.mapRect;
    // Edges count as inside, both here and in inArea.
    auto onMap = [&](Vec2 p) { return p.x >= m.x && p.x <= m.xMax() && p.y >= m.y && p.y <= m.yMax(); };
    auto inArea = [&](Vec2 p) {
        return p.x >= level.areaLeftBottom.x && p.x <= level.areaRightTop.x && p.y >= level.areaLeftBottom.y &&
               p.y <= level.areaRightTop.y;
    };
    // Orders are unique, so what is drawn on top is also what a tap finds first.
    std::map<int, std::string> orderOwner;
    // Only an order written in the file is entered in orderOwner. Objects that leave it out all
    // share 100 and do not clash with each other, while two entries that both write 70 do. The
    // owner's path is stored so that the message can point to the other entry. Objects, decoys and
    // coins share the one map.
    auto order = [&](JsonFields& f, int fallback) {
        int o = f.OptionalInt("order", fallback, L::MIN_ORDER, L::MaxOrder());
        if (f.Has("order") && f.ok()) {
            auto [it, fresh] = orderOwner.emplace(o, f.path());
            if (!fresh) f.Problem("order", "order " + std::to_string(o) + " is used by " + it->second + " too");
        }
        return o;
    };
    // What hidden objects and decoys share: a picture placed on the map.
    auto placement = [&](JsonFields& f, auto& d, int defaultOrder) {
        d.picture = f.Name("picture");
        d.position = f.Point("position", -C, C);
        d.scale = f.OptionalNumber("scale", 1, L::MIN_SCALE, L::MAX_SCALE);
        d.rotation = f.OptionalNumber("rotation", 0, -L::MAX_ROTATION, L::MAX_ROTATION);
        d.order = order(f, defaultOrder);
        inAtlas(f, "picture", d.picture);
    };
    {
        JsonArray objects = root.Array("objects", 1, L::MAX_OBJECTS);
        for (std::size_t i = 0; i < objects.size(); ++i) {
            JsonFields f = objects.Object(i);
            ObjectDefinition o;
            o.id = f.Name("id");
            o.kind = f.Name("kind");
            placement(f, o, 100);
            f.RejectUnknown();
            // Counted even if the object has other problems, so its kind is not also reported as
            // having no objects.
            if (!o.kind.empty()) {
                auto it = perKind.find(o.kind);
                if (it == perKind.end())
                    f.Problem("kind", "kind '" + o.kind + "' is not in kinds");
                else
                    ++it->second;
            }
            // Tested only when the entry, the map and the area were all read well, so one bad
            // rectangle does not bring a problem for each object. The object must lie in both.
            if (f.ok() && mapOk && areaOk && !(onMap(o.position) && inArea(o.position)))
                f.Problem("position", "object '" + o.id + "' lies outside the map or movement area");
            level.objects.push_back(o);
        }
        // Skipped when there are no objects at all, since each kind would then be reported for
        // that single cause.
        for (auto& [icon, count] : perKind)
            if (count == 0 && objects.size() > 0) root.Problem("kinds", "kind '" + icon + "' has no objects");
    }
    {
        JsonArray decoys = root.OptionalArray("decoys", 0, L::MAX_DECOYS);
        for (std::size_t i = 0; i < decoys.size(); ++i) {
            JsonFields f = decoys.Object(i);
            DecoyDefinition d;
            placement(f, d, 50);
            f.RejectUnknown();
            // Decoys need only lie on the map, not in the movement area, because the player does
            // not have to reach them.
            if (f.ok() && mapOk && !onMap(d.position)) f.Problem("position", "lies outside the map");
            level.decoys.push_back(d);
        }
    }
    {
        // Coins sit above every picture of the map unless the file says otherwise, so none is covered.
        int top = L::MIN_ORDER;
        // Finds the highest order in use, defaults included, which is why both lists must be
        // complete before the coins are read.
        for (auto& o : level.objects) top = std::max(top, o.order);
        for (auto& d : level.decoys) top = std::max(top, d.order);
        JsonArray coins = root.OptionalArray("coins", 0, L::MAX_COINS);
        for (std::size_t i = 0; i < coins.size(); ++i) {
            JsonFields f = coins.Object(i);
            CoinDefinition c;
            c.id = f.Name("id");
            c.position = f.Point("position", -C, C);
            c.amount = f.Int("amount", 1, L::MAX_COIN_AMOUNT);
            c.currency = f.OptionalString("currency", level.Currency);
            c.rv = f.OptionalBool("rv", false);
            // With top at 120, the coin at index 0 gets 121 and the one at index 2 gets 123, even
            // if the coin between them sets its own order. The cap keeps them below picked
            // objects, so coins that reach it share the same order. These derived orders are not
            // entered in orderOwner.
            c.order = f.Has("order") ? order(f, 0) : std::min(top + 1 + static_cast<int>(i), L::MaxOrder());
            f.RejectUnknown();
            if (context.currencies && !c.currency.empty() && !context.currencies->Find(c.currency))
                f.Problem("currency", "currency '" + c.currency + "' is not configured in " +
                                          ConfigLoader::CURRENCIES_FILE);
            if (f.ok() && mapOk && areaOk && !(onMap(c.position) && inArea(c.position)))
                f.Problem("position", "coin '" + c.id + "' lies outside the map or movement area");
            level.coins.push_back(c);
        }
    }
    root.RejectUnknown();
    // Compares with the count at entry, so problems left by other files do not refuse this level.
    if (problems.size() != before) return std::nullopt;
    return level;
}

}  // namespace game
