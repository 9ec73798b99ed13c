#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/IAudio.h"
#include "engine/render/Texture.h"

namespace engine {

// Sprites baked into one texture, described by a JSON file:
// {"texture": "objects.png", "pixelsPerUnit": 100, "sprites": {"name": {"x","y","w","h","hull"?}}}.
struct SpriteAtlas {
    std::string file;
    std::shared_ptr<Texture> texture;
    std::map<std::string, SpritePtr> sprites;
    SpritePtr Find(const std::string& name) const {
        auto it = sprites.find(name);
        return it == sprites.end() ? nullptr : it->second;
    }
};

// Loads and caches content through the running engine's renderer and audio. Paths are relative to
// the content directory unless absolute. Failures are logged naming the file and answer null.
class Assets {
  public:
    static std::shared_ptr<Texture> LoadTexture(const std::filesystem::path& path);
    static std::shared_ptr<const SpriteAtlas> LoadAtlas(const std::filesystem::path& jsonPath);
    // A whole picture as one sprite (pivot at the centre).
    static SpritePtr LoadSprite(const std::filesystem::path& path, float pixelsPerUnit = 100,
                                std::array<float, 4> border = {0, 0, 0, 0});
    static std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& path);
    // The same sprite over a desaturated copy of its picture (cached); none when the renderer cannot
    // make one or the picture has no file (text, pixels made in memory).
    static SpritePtr GreyscaleSprite(const SpritePtr& sprite);
    // A 1x1 white sprite, for plain coloured quads.
    static SpritePtr WhiteSprite();
    static std::filesystem::path Resolve(const std::filesystem::path& path);
    // Drops every cached item (textures belong to one renderer; tests make many).
    static void Clear();
    static std::filesystem::path DefaultFont();
};

}  // namespace engine
