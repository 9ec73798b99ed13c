#include "engine/Engine.h"

#include <algorithm>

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
    for (auto* s : SortedSystems()) s->OnSceneUnloading(*active_);
    active_->Unload();
    for (auto* s : SortedSystems()) s->OnSceneUnloading(*persistent_);
    persistent_->Unload();
    active_.reset();
    persistent_.reset();
    g_current = previous_;
}

Engine& Engine::Current() {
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
    OnSceneLoaded.Invoke(*active_);
}

void Engine::UnloadActive() {
    for (auto* s : SortedSystems()) s->OnSceneUnloading(*active_);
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
        op->completed.Invoke();
    }
}

void Engine::AddSystem(EngineSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Engine::RemoveSystem(EngineSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

std::vector<EngineSystem*> Engine::SortedSystems() const {
    auto sorted = systems_;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](EngineSystem* a, EngineSystem* b) { return a->Order() < b->Order(); });
    return sorted;
}

void Engine::RegisterComponent(Component* c) {
    components_.push_back(c);
}

void Engine::UnregisterComponent(Component* c) {
    // Cleared in place so a running Update loop keeps its indices; compacted at frame end.
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) {
        if (*it == c) {
            *it = nullptr;
            componentsDirty_ = true;
            return;
        }
    }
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
            if (c->activeState_) {
                c->activeState_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
            c->destroyed_ = true;
            c->OnDestroying.Invoke();
            UnregisterComponent(c);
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
    if (componentsDirty_) {
        components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
        componentsDirty_ = false;
    }
}

void Engine::RunStart() {
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && !c->started_ && c->activeState_ && !c->destroyRequested_) c->RunStart();
    }
}

void Engine::RunUpdate(bool late) {
    std::size_t count = components_.size();
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || !c->started_ || !c->activeState_) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
}

void Engine::DeliverPresses() {
    Camera* cam = Camera::main();
    if (!cam) return;
    for (const Touch& t : touches_.touches()) {
        if (t.phase != TouchPhase::Began || t.startedOverUi) continue;
        Vec3 world = cam->ScreenToWorldPoint({t.position.x, t.position.y, 0});
        auto hit = Physics2D::Raycast(world.xy());
        if (!hit) continue;
        Ref<SceneObject> target(&hit.collider->gameObject());
        PressEventData data{t.fingerId, t.position, world};
        for (auto* handler : target->GetComponents<IPressHandler>()) {
            if (!target) break;
            auto* comp = dynamic_cast<Component*>(handler);
            if (comp && !comp->isActiveAndEnabled()) continue;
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
    auto systems = SortedSystems();
    // 3. presses: interface first, then colliders
    for (auto* s : systems) s->OnInput();
    DeliverPresses();
    // 4-7
    RunStart();
    RunUpdate(false);
    for (auto* s : SortedSystems()) s->OnTimers();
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
    if (cam) {
        Rect view = cam->WorldRect();
        std::vector<SpriteRenderer*> visible;
        visible.reserve(spriteRenderers.size());
        for (auto* sr : spriteRenderers) {
            if (!sr->isActiveAndEnabled() || !sr->sprite || !sr->sprite->texture || sr->color.a <= 0)
                continue;
            if (!sr->WorldBounds().Overlaps(view)) continue;
            visible.push_back(sr);
        }
        std::sort(visible.begin(), visible.end(), [](SpriteRenderer* a, SpriteRenderer* b) {
            if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
            return a->creationIndex() < b->creationIndex();
        });
        float ppu = cam->PixelsPerUnit();
        for (auto* sr : visible) {
            const Sprite& s = *sr->sprite;
            Transform& tr = sr->transform();
            Vec3 scale = tr.lossyScale();
            Vec2 size = s.WorldSize();
            // Centre of the quad relative to the pivot, in local units.
            Vec2 localCenter{(0.5f - s.pivot.x) * size.x, (0.5f - s.pivot.y) * size.y};
            Vec3 worldCenter = tr.TransformPoint({localCenter.x, localCenter.y, 0});
            Vec3 screen = cam->WorldToScreenPoint(worldCenter);
            Vec2 screenSize{std::fabs(size.x * scale.x) * ppu, std::fabs(size.y * scale.y) * ppu};
            bool flipX = sr->flipX != (scale.x < 0), flipY = sr->flipY != (scale.y < 0);
            bool clipped = false;
            if (sr->maskInteraction != MaskInteraction::None && !spriteMasks.empty()) {
                for (auto* m : spriteMasks) {
                    if (!m->isActiveAndEnabled()) continue;
                    Rect wr = m->WorldRect();
                    Vec3 a = cam->WorldToScreenPoint({wr.x, wr.y, 0});
                    Vec3 b = cam->WorldToScreenPoint({wr.xMax(), wr.yMax(), 0});
                    if (sr->maskInteraction == MaskInteraction::VisibleInsideMask) {
                        r.PushClip(Rect::MinMax(a.x, a.y, b.x, b.y));
                        clipped = true;
                    }
                    break;
                }
            }
            r.DrawTexture(*s.texture, s.rect, screen.xy(), screenSize, tr.rotation(), sr->color, flipX,
                          flipY);
            if (clipped) r.PopClip();
        }
    }
    for (auto* s : SortedSystems()) s->OnRender(r);
    if (!screenshotPath_.empty()) {
        screenshotOk_ = r.SaveScreenshot(screenshotPath_);
        screenshotPath_.clear();
    }
    r.EndFrame();
}

}  // namespace engine
