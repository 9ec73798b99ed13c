#include "engine/Engine.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(IPlatform& platform) : platform_(platform) {
    previous_ = g_current;
    g_current = this;
    Time::Reset();
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    active_ = std::make_unique<Scene>("Empty");
}

Engine::~Engine() {
    ForEachSystem([this](EngineSystem& s) { s.OnSceneUnloading(*active_); });
    active_->Unload();
    ForEachSystem([this](EngineSystem& s) { s.OnSceneUnloading(*persistent_); });
    persistent_->Unload();
    active_.reset();
    persistent_.reset();
    systems_.clear();  // no frame runs any more; the services below are most of the systems
    // One at a time and out of the list first, so a service going away finds only those still alive.
    while (!services_.empty()) {
        auto service = std::move(services_.front().service);
        services_.erase(services_.begin());
        service.reset();
    }
    g_current = previous_;
}

Engine& Engine::Current() {
    HOG_ASSERT(g_current, "no engine is running (Engine::Current before one was made)");
    return *g_current;
}
Engine* Engine::CurrentOrNull() {
    return g_current;
}

Vec2 Engine::ScreenSize() const {
    return platform_.ScreenSize();
}

void Engine::RegisterScene(const std::string& path, SceneBuilder builder) {
    builders_[path] = std::move(builder);
}

std::shared_ptr<SceneLoadOperation> Engine::LoadSceneAsync(const std::string& path) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->path = path;
    if (!HasScene(path)) {
        Log::Error("Scene '" + path + "' couldn't be loaded because it has not been registered");
        op->cancelled = true;
        op->isDone = true;
        return op;
    }
    pendingLoads_.push_back(op);
    requestedFrame_.push_back(frame_);
    return op;
}

void Engine::LoadSceneNow(const std::string& path) {
    UnloadActive();
    active_ = std::make_unique<Scene>(path);
    auto it = builders_.find(path);
    if (it != builders_.end()) it->second(*active_);
    OnSceneLoaded.Raise(*active_);
}

void Engine::UnloadActive() {
    ForEachSystem([this](EngineSystem& s) { s.OnSceneUnloading(*active_); });
    active_->Unload();
    FlushDestroyed();
}

void Engine::FinishSceneLoads() {
    // A load completes at the end of a frame after the one that asked for it.
    while (!pendingLoads_.empty() && requestedFrame_.front() < frame_) {
        auto op = pendingLoads_.front();
        pendingLoads_.erase(pendingLoads_.begin());
        requestedFrame_.erase(requestedFrame_.begin());
        if (op->cancelled) continue;
        LoadSceneNow(op->path);
        op->isDone = true;
        op->completed.Raise();
    }
}

void* Engine::FindService(const void* type) const {
    for (const auto& e : services_)
        if (e.type == type) return e.service.get();
    return nullptr;
}

void Engine::AddService(const void* type, std::shared_ptr<void> service) {
    HOG_ASSERT(!FindService(type), "a runtime service made twice for one engine");
    services_.push_back({type, std::move(service)});
}

void Engine::AddSystem(EngineSystem* system) {
    if (!system || std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
    // Kept sorted by order (stable: equal orders run in the order they were added).
    auto at = std::upper_bound(systems_.begin(), systems_.end(), system,
                               [](EngineSystem* a, EngineSystem* b) { return a->Order() < b->Order(); });
    systems_.insert(at, system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

template <typename F>
void Engine::ForEachSystem(F&& call) {
    if (systems_.empty()) return;
    // A snapshot, so a system may add or remove systems while it runs; one removed meanwhile is skipped.
    auto snapshot = systems_;
    for (auto* s : snapshot)
        if (std::find(systems_.begin(), systems_.end(), s) != systems_.end()) call(*s);
}

void Engine::RegisterComponent(Component* c) {
    if (!c || c->registryIndex_ != Component::NOT_REGISTERED) return;
    c->registryIndex_ = components_.size();
    components_.push_back(c);
}

void Engine::UnregisterComponent(Component* c) {
    if (!c) return;
    std::size_t i = c->registryIndex_;
    c->registryIndex_ = Component::NOT_REGISTERED;
    // Cleared in place so a running Update loop keeps its indices; compacted at frame end.
    if (i < components_.size() && components_[i] == c) {
        components_[i] = nullptr;
        componentsDirty_ = true;
    }
}

void Engine::CompactComponents() {
    if (!componentsDirty_) return;
    std::size_t out = 0;
    for (Component* c : components_) {
        if (!c) continue;
        c->registryIndex_ = out;
        components_[out++] = c;
    }
    components_.resize(out);
    componentsDirty_ = false;
}

void Engine::RequestDestroy(SceneObject* o) {
    destroyObjects_.emplace_back(o);
}
void Engine::RequestDestroy(Component* c) {
    destroyComponents_.emplace_back(c);
}

void Engine::FlushDestroyed() {
    // Destruction callbacks may destroy more; loop until nothing is left.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c || c->destroyed_) continue;
            c->RunDestroy();
            if (!ref) continue;  // its object went away inside the callbacks
            auto& list = c->owner_->components_;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) {
                    auto doomed = std::move(*it);
                    list.erase(it);
                    break;
                }
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& ref : objects) {
            SceneObject* o = ref.Get();
            if (!o) continue;
            o->RunDestroyCallbacks();
        }
        for (auto& ref : objects) {
            SceneObject* o = ref.Get();
            if (!o) continue;
            auto doomed = o->DetachFromParent();
        }
    }
    CompactComponents();
}

bool Engine::Doomed(const Component* c) const {
    // Objects are only marked through Destroy, which queues them: with nothing queued, no walk up.
    return c->destroyRequested_ || (!destroyObjects_.empty() && c->owner_->IsDestroyRequestedInHierarchy());
}

void Engine::RunStart() {
    if (!startsPending_) return;
    // Cleared first: anything enabled from here on (made by a Start, say) sets it again.
    startsPending_ = false;
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && !c->started_ && c->activeState_ && !Doomed(c)) c->RunStart();
    }
}

void Engine::RunUpdate(bool late) {
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        // Nothing marked for destruction acts again, even before the end of the frame.
        if (!c || !c->started_ || !c->activeState_ || Doomed(c)) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
}

void Engine::DeliverPresses() {
    Camera* cam = Camera::main();
    if (!cam) return;
    // A copy: a handler may change the touch state (a tutorial cancelling touches, for instance).
    std::vector<Touch> began;
    for (const Touch& t : touches_.touches())
        if (t.phase == TouchPhase::Began && !t.startedOverUi) began.push_back(t);
    for (const Touch& t : began) {
        cam = Camera::main();
        if (!cam) return;
        Vec3 world = cam->ScreenToWorldPoint({t.position.x, t.position.y, 0});
        auto hit = Physics2D::Raycast(world.xy());
        if (!hit) continue;
        Ref<SceneObject> target(&hit.collider->gameObject());
        PressEventData data{t.fingerId, t.position, world};
        for (auto* handler : target->GetComponents<IPressHandler>()) {
            if (!target) break;
            auto* comp = dynamic_cast<Component*>(handler);
            if (comp && (!comp->isActiveAndEnabled() || Doomed(comp))) continue;
            handler->OnPress(data);
        }
    }
}

bool Engine::Frame() {
    ++frame_;
    // 1. input
    events_.clear();
    if (!platform_.PollEvents(events_)) quit_ = true;
    touches_.BeginFrame(events_);
    // 2. clock
    double now = platform_.Now();
    double elapsed;
    if (auto fixed = platform_.FixedDelta())
        elapsed = *fixed;
    else
        elapsed = lastNow_ < 0 ? 1.0 / 60.0 : now - lastNow_;
    lastNow_ = now;
    Time::Advance(elapsed, now);
    // 3. presses: interface first, then colliders
    ForEachSystem([](EngineSystem& s) { s.OnInput(); });
    DeliverPresses();
    // 4-7
    RunStart();
    RunUpdate(false);
    ForEachSystem([](EngineSystem& s) { s.OnTimers(); });
    RunUpdate(true);
    // 8. destruction, scene loads
    FlushDestroyed();
    FinishSceneLoads();
    // 9. render
    if (platform_.DrawsEveryFrame() || drawRequested_) {
        Render();
        drawRequested_ = false;
    }
    platform_.WaitForNextFrame(targetFrameRate);
    return !quit_;
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !quit_; ++i) Frame();
}

void Engine::DrawNow() {
    Render();
}

void Engine::Render() {
    IRenderer& r = platform_.Renderer();
    Camera* cam = Camera::main();
    r.BeginFrame(cam ? cam->backgroundColor : Color::Black());
    if (cam) DrawSprites(r, *cam);
    ForEachSystem([&r](EngineSystem& s) { s.OnRender(r); });
    if (!screenshotPath_.empty()) {
        screenshotOk_ = r.SaveScreenshot(screenshotPath_);
        screenshotPath_.clear();
    }
    r.EndFrame();
}

void Engine::DrawSprites(IRenderer& r, const Camera& cam) {
    // The list is kept between frames so drawing allocates nothing once it has grown.
    drawList_.clear();
    for (auto* sr : spriteRenderers) {
        if (!sr->isActiveAndEnabled() || !sr->sprite || !sr->sprite->texture || sr->color.a <= 0) continue;
        drawList_.push_back({sr, sr->sortingOrder, sr->creationIndex()});
    }
    auto below = [](const DrawItem& a, const DrawItem& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    };
    if (!std::is_sorted(drawList_.begin(), drawList_.end(), below))
        std::sort(drawList_.begin(), drawList_.end(), below);

    const Rect view = cam.WorldRect();
    const Vec2 camPos = cam.transform().position().xy();
    const Vec2 half = cam.ScreenSize() * 0.5f;
    const float ppu = cam.PixelsPerUnit();
    auto toScreen = [&](Vec2 w) { return (w - camPos) * ppu + half; };

    // One mask, the first enabled one, as a screen rectangle.
    const SpriteMask* mask = nullptr;
    Rect maskRect;
    for (auto* m : spriteMasks)
        if (m->isActiveAndEnabled()) {
            mask = m;
            Rect wr = m->WorldRect();
            Vec2 a = toScreen({wr.x, wr.y}), b = toScreen({wr.xMax(), wr.yMax()});
            maskRect = Rect::MinMax(a.x, a.y, b.x, b.y);
            break;
        }

    for (const DrawItem& item : drawList_) {
        const SpriteRenderer& sr = *item.sr;
        const Sprite& s = *sr.sprite;
        const Transform& tr = sr.transform();
        const Affine2D m = tr.LocalToWorld();
        const Vec2 size = s.WorldSize();
        // Cull by the world bounds of the quad.
        Vec2 c[4];
        sr.WorldCorners(m, c);
        Rect bounds = Rect::MinMax(
            std::min({c[0].x, c[1].x, c[2].x, c[3].x}), std::min({c[0].y, c[1].y, c[2].y, c[3].y}),
            std::max({c[0].x, c[1].x, c[2].x, c[3].x}), std::max({c[0].y, c[1].y, c[2].y, c[3].y}));
        if (!bounds.Overlaps(view)) continue;

        const Vec3 scale = tr.lossyScale();
        // Centre of the quad relative to the pivot, in local units.
        Vec2 worldCenter = m.Apply({(0.5f - s.pivot.x) * size.x, (0.5f - s.pivot.y) * size.y, 0}).xy();
        Vec2 screen = toScreen(worldCenter);
        Vec2 screenSize{std::fabs(size.x * scale.x) * ppu, std::fabs(size.y * scale.y) * ppu};
        bool flipX = sr.flipX != (scale.x < 0), flipY = sr.flipY != (scale.y < 0);
        float angle = tr.rotation();
        auto draw = [&] {
            r.DrawTexture(*s.texture, s.rect, screen, screenSize, angle, sr.color, flipX, flipY);
        };

        if (!mask || sr.maskInteraction == MaskInteraction::None) {
            draw();
        } else if (sr.maskInteraction == MaskInteraction::VisibleInsideMask) {
            r.PushClip(maskRect);
            draw();
            r.PopClip();
        } else {
            // Outside the mask: up to four bands around it, each clipped to the sprite's screen box.
            Vec2 b0 = toScreen(bounds.Center() - bounds.Size() * 0.5f),
                 b1 = toScreen(bounds.Center() + bounds.Size() * 0.5f);
            Rect box = Rect::MinMax(b0.x, b0.y, b1.x, b1.y);
            const Rect& k = maskRect;
            const Rect bands[4] = {Rect::MinMax(box.x, box.y, box.xMax(), k.y),
                                   Rect::MinMax(box.x, k.yMax(), box.xMax(), box.yMax()),
                                   Rect::MinMax(box.x, k.y, k.x, k.yMax()),
                                   Rect::MinMax(k.xMax(), k.y, box.xMax(), k.yMax())};
            for (const Rect& band : bands) {
                Rect clip = band.Intersect(box);
                if (band.w <= 0 || band.h <= 0 || clip.w <= 0 || clip.h <= 0) continue;
                r.PushClip(clip);
                draw();
                r.PopClip();
            }
        }
    }
}

}  // namespace engine
