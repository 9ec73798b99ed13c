#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "engine/platform/IPlatform.h"
#include "engine/scene/Scene.h"

namespace engine {

class Camera;
class SpriteRenderer;
class SpriteMask;
class Collider2D;

// A service the frame loop drives at fixed moments (the interface, tasks, tweens...).
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // Lower orders run first within each moment.
    virtual int Order() const { return 0; }
    // Step 3, before the engine's press reports to colliders: take interface presses.
    virtual void OnInput() {}
    // Step 6: resume waits, step animations.
    virtual void OnTimers() {}
    // Step 9, after the world sprites.
    virtual void OnRender(IRenderer& renderer) {}
    // Before a scene's objects are destroyed.
    virtual void OnSceneUnloading(Scene& scene) {}
};

class Engine;

// A pending scene load; done on a later frame.
struct SceneLoadOperation {
    std::string path;
    bool isDone = false;
    bool cancelled = false;
    Event<Engine> completed;
};

// The runtime: owns the scenes and drives one frame at a time in a fixed order:
// 1 poll input, 2 clock, 3 presses (interface, then colliders), 4 Start, 5 Update,
// 6 timers (tasks, tweens), 7 LateUpdate, 8 destruction and scene loads, 9 render.
class Engine {
  public:
    explicit Engine(IPlatform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    IPlatform& platform() { return platform_; }
    IRenderer& renderer() { return platform_.Renderer(); }
    IAudio& audio() { return platform_.Audio(); }
    IHaptics& haptics() { return platform_.Haptics(); }

    // ---- scenes
    Scene& ActiveScene() { return *active_; }
    Scene& PersistentScene() { return *persistent_; }
    const std::string& ActiveSceneName() const { return active_->name(); }
    using SceneBuilder = std::function<void(Scene&)>;
    void RegisterScene(const std::string& path, SceneBuilder builder);
    bool HasScene(const std::string& path) const { return builders_.count(path) > 0; }
    // Unloads the active scene and builds the requested one at the end of a later frame.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& path);
    // Replaces the active scene now (start-up and tests).
    void LoadSceneNow(const std::string& path);
    Event<Engine, Scene&> OnSceneLoaded;

    // ---- runtime services, one per type (made through EngineService<T>); freed in the order they were
    // made, after every scene has been unloaded
    void* FindService(const void* type) const;
    void AddService(const void* type, std::shared_ptr<void> service);

    // ---- frame loop
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);
    // Runs one frame; false once the platform asked to quit or Quit() was called.
    bool Frame();
    void RunFrames(int count);
    void Quit(int exitCode = 0) {
        quit_ = true;
        exitCode_ = exitCode;
    }
    bool QuitRequested() const { return quit_; }
    int ExitCode() const { return exitCode_; }
    int targetFrameRate = 60;
    // Draw the next frame even when the platform draws only on demand (screenshots).
    void RequestDraw() { drawRequested_ = true; }
    void DrawNow();
    // Writes the next drawn frame to a PNG file (and makes sure that frame is drawn).
    void RequestScreenshot(const std::string& path) {
        screenshotPath_ = path;
        drawRequested_ = true;
    }
    bool LastScreenshotOk() const { return screenshotOk_; }
    std::int64_t frameIndex() const { return frame_; }

    const TouchState& touches() const { return touches_; }
    TouchState& mutableTouches() { return touches_; }
    Vec2 ScreenSize() const;

    // ---- registries (engine internals and renderers)
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void RequestDestroy(SceneObject* o);
    void RequestDestroy(Component* c);
    std::vector<Camera*> cameras;
    std::vector<SpriteRenderer*> spriteRenderers;
    std::vector<SpriteMask*> spriteMasks;
    std::vector<Collider2D*> colliders;
    std::uint64_t NextCreationIndex() { return ++creationCounter_; }
    // A component became enabled before its first frame: the next Start pass has work to do.
    void NoteStartPending() { startsPending_ = true; }

    // Runs all destruction requested so far (end of frame; also used by tests and unloads).
    void FlushDestroyed();

  private:
    void RunStart();
    void RunUpdate(bool late);
    void DeliverPresses();
    void FinishSceneLoads();
    void Render();
    void DrawSprites(IRenderer& renderer, const Camera& camera);
    void UnloadActive();
    template <typename F>
    void ForEachSystem(F&& call);
    void CompactComponents();
    // Marked for destruction, itself or through its object or a parent.
    bool Doomed(const Component* c) const;

    IPlatform& platform_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::shared_ptr<SceneLoadOperation>> pendingLoads_;
    std::vector<std::int64_t> requestedFrame_;
    std::vector<EngineSystem*> systems_;  // sorted by Order()
    struct ServiceEntry {
        const void* type;
        std::shared_ptr<void> service;
    };
    std::vector<ServiceEntry> services_;
    std::vector<Component*> components_;
    bool componentsDirty_ = false;
    bool startsPending_ = false;  // skips the Start pass on frames where nothing waits for it
    std::vector<Ref<SceneObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    TouchState touches_;
    std::vector<PointerEvent> events_;
    struct DrawItem {
        SpriteRenderer* sr;
        int order;
        std::uint64_t index;
    };
    std::vector<DrawItem> drawList_;
    std::int64_t frame_ = 0;
    std::uint64_t creationCounter_ = 0;
    double lastNow_ = -1;
    bool quit_ = false;
    int exitCode_ = 0;
    bool drawRequested_ = false;
    std::string screenshotPath_;
    bool screenshotOk_ = false;
    Engine* previous_ = nullptr;
};

}  // namespace engine
