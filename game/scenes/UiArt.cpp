#include "game/scenes/UiArt.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/content/ContentLoader.h"

namespace game {

engine::SpritePtr UiArt::Get(const std::string& name) {
    // Read once per content folder through the same checked reader as the content check.
    static std::string loadedFrom;
    static UiPictures pictures;
    auto dir = engine::Paths::ContentDir().string();
    if (loadedFrom != dir) {
        loadedFrom = dir;
        ContentProblems problems;
        auto read = ContentLoader::LoadUiArt(engine::Paths::ContentDir(), problems);
        for (auto& p : problems) engine::Log::Error(p.ToString());
        pictures = read ? std::move(*read) : UiPictures{};
    }
    auto it = pictures.find(name);
    if (it == pictures.end()) {
        engine::Log::Error(std::string(ContentLoader::UI_ART_FILE) + ": no picture named '" + name + "'");
        return nullptr;
    }
    const auto& b = it->second.border;
    // ui.json lists insets left, top, right, bottom; sprites keep them left, bottom, right, top.
    return engine::Assets::LoadSprite(it->second.file, 100, {b[0], b[3], b[2], b[1]});
}

engine::SpritePtr UiArt::ObjectSprite(const std::string& name) {
    auto atlas = engine::Assets::LoadAtlas(ContentLoader::OBJECTS_ATLAS);
    return atlas ? atlas->Find(name) : nullptr;
}

}  // namespace game
