#include "engine/assets/Assets.h"

#include "engine/Engine.h"
#include "engine/assets/AtlasFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {
namespace {
struct Cache {
    const void* renderer = nullptr;
    std::map<std::string, std::shared_ptr<Texture>> textures;
    std::map<std::string, std::shared_ptr<const SpriteAtlas>> atlases;
    std::map<std::string, SpritePtr> sprites;
    std::map<std::string, std::shared_ptr<AudioClip>> clips;
    std::map<std::string, std::shared_ptr<Texture>> greyTextures;  // null where none can be made
    // Grey copies by the sprite they copy; the weak pointer tells a reused address from the same sprite.
    std::map<const Sprite*, std::pair<std::weak_ptr<const Sprite>, SpritePtr>> greySprites;
    SpritePtr white;
};
Cache& TheCache() {
    static Cache cache;
    // Textures belong to one renderer: a new engine/renderer starts a fresh cache.
    const void* current = Engine::CurrentOrNull() ? &Engine::Current().renderer() : nullptr;
    if (cache.renderer != current) {
        cache = Cache{};
        cache.renderer = current;
    }
    return cache;
}
}  // namespace

std::filesystem::path Assets::Resolve(const std::filesystem::path& path) {
    return path.is_absolute() ? path : Paths::ContentDir() / path;
}

std::filesystem::path Assets::DefaultFont() {
    for (const char* p :
         {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"})
        if (std::filesystem::exists(p)) return p;
    return Paths::ContentDir() / "fonts" / "DejaVuSans.ttf";
}

std::shared_ptr<Texture> Assets::LoadTexture(const std::filesystem::path& path) {
    auto& c = TheCache();
    auto full = Resolve(path).lexically_normal().string();
    auto it = c.textures.find(full);
    if (it != c.textures.end()) return it->second;
    auto tex = Engine::Current().renderer().LoadTexture(full);
    if (tex) c.textures[full] = tex;
    return tex;
}

std::shared_ptr<const SpriteAtlas> Assets::LoadAtlas(const std::filesystem::path& jsonPath) {
    auto& c = TheCache();
    auto full = Resolve(jsonPath).lexically_normal();
    auto key = full.string();
    if (auto it = c.atlases.find(key); it != c.atlases.end()) return it->second;
    // Read through the checked description, the same one the content check uses.
    ContentProblems problems;
    auto description = AtlasFile::Read(full.parent_path(), full.filename().string(), problems);
    if (!description) {
        for (auto& p : problems) Log::Error(full.parent_path().string() + "/" + p.ToString());
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->file = key;
    atlas->texture = LoadTexture(full.parent_path() / description->texture);
    if (!atlas->texture) return nullptr;
    if (atlas->texture->width() != description->width || atlas->texture->height() != description->height)
        Log::Error(key + ": the texture is " + std::to_string(atlas->texture->width()) + "x" +
                   std::to_string(atlas->texture->height()) + ", the atlas says " +
                   std::to_string(description->width) + "x" + std::to_string(description->height));
    for (auto& [name, entry] : description->sprites) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = name;
        sprite->texture = atlas->texture;
        sprite->rect = entry.rect;
        sprite->pixelsPerUnit = description->pixelsPerUnit;
        sprite->hull = entry.hull;
        atlas->sprites[name] = sprite;
    }
    c.atlases[key] = atlas;
    return atlas;
}

SpritePtr Assets::LoadSprite(const std::filesystem::path& path, float pixelsPerUnit,
                             std::array<float, 4> border) {
    auto& c = TheCache();
    auto key = Resolve(path).lexically_normal().string() + "@" + std::to_string(pixelsPerUnit);
    if (auto it = c.sprites.find(key); it != c.sprites.end()) return it->second;
    auto tex = LoadTexture(path);
    if (!tex) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->name = path.stem().string();
    sprite->texture = tex;
    sprite->rect = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite->border = border;
    c.sprites[key] = sprite;
    return sprite;
}

std::shared_ptr<AudioClip> Assets::LoadClip(const std::filesystem::path& path) {
    auto& c = TheCache();
    auto full = Resolve(path).lexically_normal().string();
    if (auto it = c.clips.find(full); it != c.clips.end()) return it->second;
    auto clip = Engine::Current().audio().LoadClip(full);
    if (clip) c.clips[full] = clip;
    return clip;
}

SpritePtr Assets::WhiteSprite() {
    auto& c = TheCache();
    if (!c.white) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "white";
        sprite->texture =
            Engine::Current().renderer().CreateTexture(4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFFu));
        sprite->rect = {0, 0, 4, 4};
        sprite->pixelsPerUnit = 4;
        c.white = sprite;
    }
    return c.white;
}

SpritePtr Assets::GreyscaleSprite(const SpritePtr& sprite) {
    if (!sprite || !sprite->texture) return nullptr;
    auto& c = TheCache();
    auto& slot = c.greySprites[sprite.get()];
    if (slot.first.lock() == sprite) return slot.second;
    slot.first = sprite;
    slot.second = nullptr;
    // Pictures made in memory (text, generated pixels) have no file to make a grey copy from.
    const std::string& file = sprite->texture->path();
    std::error_code error;
    if (file.empty() || !std::filesystem::is_regular_file(file, error)) return nullptr;
    auto it = c.greyTextures.find(file);
    if (it == c.greyTextures.end())
        it = c.greyTextures.emplace(file, Engine::Current().renderer().LoadGreyscaleTexture(file)).first;
    if (!it->second) return nullptr;
    auto grey = std::make_shared<Sprite>(*sprite);
    grey->texture = it->second;
    slot.second = grey;
    return grey;
}

void Assets::Clear() {
    TheCache() = Cache{};
}

}  // namespace engine
