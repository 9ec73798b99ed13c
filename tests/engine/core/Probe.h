#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace core_tests {

// Lines like "A.Awake@0": which component, which moment, in which frame.
struct Journal {
    std::vector<std::string> lines;
    void Add(const std::string& tag, const char* moment) {
        lines.push_back(tag + "." + moment + "@" + std::to_string(engine::Engine::Current().frameIndex()));
    }
    int Count(const std::string& line) const {
        int n = 0;
        for (auto& l : lines)
            if (l == line) ++n;
        return n;
    }
    // Lines of one component, without frames ("Awake", "OnEnable"...).
    std::vector<std::string> MomentsOf(const std::string& tag) const {
        std::vector<std::string> out;
        for (auto& l : lines)
            if (l.rfind(tag + ".", 0) == 0)
                out.push_back(l.substr(tag.size() + 1, l.find('@') - tag.size() - 1));
        return out;
    }
    // Frame of the first line of tag.moment, or -1.
    std::int64_t FirstFrame(const std::string& tag, const std::string& moment) const {
        std::string prefix = tag + "." + moment + "@";
        for (auto& l : lines)
            if (l.rfind(prefix, 0) == 0) return std::stoll(l.substr(prefix.size()));
        return -1;
    }
    void Clear() { lines.clear(); }
};

// Records every lifecycle moment and runs an optional hook at each.
class Probe : public engine::Component {
  public:
    using Hook = std::function<void(Probe&)>;
    // Awake runs inside AddComponent, so its hook comes with the constructor.
    Probe(std::string name, Journal& into, Hook awake = {})
        : tag(std::move(name)), journal(into), onAwake(std::move(awake)) {}

    std::string tag;
    Journal& journal;
    Hook onAwake;
    Hook onEnable, onStart, onUpdate, onLateUpdate, onDisable, onDestroy;

  protected:
    void Awake() override { Run("Awake", onAwake); }
    void OnEnable() override { Run("OnEnable", onEnable); }
    void Start() override { Run("Start", onStart); }
    void Update() override { Run("Update", onUpdate); }
    void LateUpdate() override { Run("LateUpdate", onLateUpdate); }
    void OnDisable() override { Run("OnDisable", onDisable); }
    void OnDestroy() override { Run("OnDestroy", onDestroy); }

  private:
    void Run(const char* moment, Hook& hook) {
        journal.Add(tag, moment);
        if (hook) {
            Hook h = hook;  // the hook may replace itself
            h(*this);
        }
    }
};

// Remembers what was drawn, in order, and the clip in force for each draw.
class RecordingRenderer : public engine::NullRenderer {
  public:
    struct Draw {
        std::string texture;
        engine::Vec2 center, size;
        float angle;
        std::optional<engine::Rect> clip;
    };
    void DrawTexture(const engine::Texture& texture, const engine::Rect& src, engine::Vec2 center,
                     engine::Vec2 size, float angle, engine::Color color, bool flipX, bool flipY) override {
        NullRenderer::DrawTexture(texture, src, center, size, angle, color, flipX, flipY);
        drawn.push_back(texture.path());
        draws.push_back({texture.path(), center, size, angle,
                         clips.empty() ? std::nullopt : std::optional<engine::Rect>(clips.back())});
    }
    void PushClip(const engine::Rect& r) override { clips.push_back(r); }
    void PopClip() override { clips.pop_back(); }
    void BeginFrame(engine::Color clear) override {
        NullRenderer::BeginFrame(clear);
        drawn.clear();
        draws.clear();
    }
    std::vector<std::string> drawn;
    std::vector<Draw> draws;
    std::vector<engine::Rect> clips;
};

// A square sprite one world unit wide (100 pixels at 100 pixels a unit), its texture named.
inline engine::SpritePtr UnitSprite(const std::string& name) {
    auto s = std::make_shared<engine::Sprite>();
    s->texture = std::make_shared<engine::Texture>(100, 100, name);
    s->rect = {0, 0, 100, 100};
    s->pixelsPerUnit = 100;
    return s;
}

}  // namespace core_tests
