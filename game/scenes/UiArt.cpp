#include "game/scenes/UiArt.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/content/ContentLoader.h"

namespace game {

engine::SpritePtr UiArt::Get(const std::string& name) {
    static std::string loadedFrom;
    static nlohmann::json pictures;
    auto dir = engine::Paths::ContentDir().string();
    if (loadedFrom != dir) {
        loadedFrom = dir;
        pictures = nlohmann::json::object();
        std::ifstream in(engine::Paths::ContentDir() / "art" / "ui" / "ui.json");
        std::stringstream ss;
        ss << in.rdbuf();
        auto json = nlohmann::json::parse(ss.str(), nullptr, false);
        if (!json.is_discarded() && json.contains("pictures")) pictures = json["pictures"];
    }
    if (!pictures.contains(name)) {
        engine::Log::Error("art/ui/ui.json: no picture named '" + name + "'");
        return nullptr;
    }
    const auto& p = pictures[name];
    std::array<float, 4> border{0, 0, 0, 0};
    if (p.contains("border") && p["border"].is_array() && p["border"].size() == 4)
        for (int i = 0; i < 4; ++i) border[i] = p["border"][i].get<float>();
    return engine::Assets::LoadSprite(p.value("file", ""), 100, border);
}

engine::SpritePtr UiArt::ObjectSprite(const std::string& name) {
    auto atlas = engine::Assets::LoadAtlas(ContentLoader::OBJECTS_ATLAS);
    return atlas ? atlas->Find(name) : nullptr;
}

}  // namespace game
