#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/async/EngineService.h"
#include "engine/core/Time.h"
#include "engine/render/IRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

template <typename H>
bool HasHandler(const SceneObject& o) {
    for (auto& c : o.components()) {
        if (!c->isActiveAndEnabled() || c->IsDestroyRequested()) continue;
        if (dynamic_cast<H*>(c.get())) return true;
    }
    return false;
}

// The first object from this one up its parents with an active handler of the kind.
template <typename H>
SceneObject* FindHandler(SceneObject* o) {
    for (; o; o = o->parent())
        if (o->activeInHierarchy() && HasHandler<H>(*o)) return o;
    return nullptr;
}

// Calls every active handler of the kind on the object; handlers may destroy anything meanwhile.
template <typename H, typename F>
bool Execute(SceneObject* o, F call) {
    if (!o) return false;
    std::vector<Ref<Component>> targets;
    for (auto& c : o->components())
        if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
    bool any = false;
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (!c || !c->isActiveAndEnabled() || c->IsDestroyRequested()) continue;
        call(*dynamic_cast<H*>(c));
        any = true;
    }
    return any;
}

}  // namespace

EventSystem& EventSystem::Current() {
    Engine* e = Engine::CurrentOrNull();
    // Nothing to serve (no engine, or it is ending): a system that keeps nothing and delivers nothing.
    static EventSystem dormant(nullptr);
    if (!e) return dormant;
    if (EventSystem* es = EngineService<EventSystem>::Find()) return *es;
    if (e->PersistentScene().IsUnloading()) return dormant;
    return EngineService<EventSystem>::Get();
}

EventSystem* EventSystem::CurrentOrNull() {
    return Engine::CurrentOrNull() ? EngineService<EventSystem>::Find() : nullptr;
}

EventSystem::EventSystem(Engine* engine) : engine_(engine) {}
EventSystem::~EventSystem() = default;

void EventSystem::RegisterCanvas(Canvas* canvas) {
    if (!engine_) return;  // the stand-in answered during shutdown keeps nothing
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void EventSystem::UnregisterCanvas(Canvas* canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), canvas), canvases_.end());
}

float EventSystem::DragThresholdPixels() const {
    float density = engine_ ? engine_->platform().Density() : 1.0f;
    return dragThreshold * std::max(density, 0.01f);
}

void EventSystem::UpdateCanvases() {
    auto list = canvases_;
    for (Canvas* c : list) {
        if (std::find(canvases_.begin(), canvases_.end(), c) == canvases_.end()) continue;
        if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
        c->DetectChanges();
        c->UpdateLayoutIfDirty();
    }
}

namespace {
struct LayerWalker {
    std::vector<EventSystem::Layer>& layers;
    std::uint64_t& sequence;
    std::size_t used = 0;

    // Reuses the layers (and their item lists) of the previous walk, so a frame allocates nothing.
    std::size_t NewLayer(int sortingOrder) {
        if (used == layers.size()) layers.emplace_back();
        EventSystem::Layer& l = layers[used];
        l.sortingOrder = sortingOrder;
        l.order = sequence++;
        l.items.clear();
        return used++;
    }

    void Visit(SceneObject& o, std::size_t layer, float alpha, bool blocks, bool hasClip, Rect clip,
               float scale) {
        auto* rt = o.GetComponent<RectTransform>();
        if (!rt || !rt->enabled()) return;
        const auto& parts = rt->parts();
        if (parts.canvas && parts.canvas->overrideSorting && o.parent())
            layer = NewLayer(parts.canvas->sortingOrder);
        if (CanvasGroup* g = parts.group) {
            if (g->ignoreParentGroups) {
                alpha = g->alpha;
                blocks = g->blocksRaycasts;
            } else {
                alpha *= g->alpha;
                blocks = blocks && g->blocksRaycasts;
            }
        }
        for (Graphic* graphic : parts.graphics)
            layers[layer].items.push_back({graphic, rt, alpha, blocks, hasClip, clip, scale});
        if (RectMask2D* mask = parts.mask) {
            Rect r = mask->ClipRect();
            clip = hasClip ? clip.Intersect(r) : r;
            hasClip = true;
        }
        for (auto& child : o.children())
            if (child->activeSelf()) Visit(*child, layer, alpha, blocks, hasClip, clip, scale);
    }
};
}  // namespace

void EventSystem::CollectLayers(std::vector<Layer>& out) {
    static thread_local std::vector<Canvas*> roots;
    roots.clear();
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->isRootCanvas() && c->gameObject().activeInHierarchy())
            roots.push_back(c);
    std::sort(roots.begin(), roots.end(),
              [](Canvas* a, Canvas* b) { return a->creationIndex() < b->creationIndex(); });
    std::uint64_t sequence = 0;
    LayerWalker walker{out, sequence};
    for (Canvas* c : roots) {
        c->UpdateLayoutIfDirty();
        std::size_t layer = walker.NewLayer(c->sortingOrder);
        walker.Visit(c->gameObject(), layer, 1.0f, true, false, {}, c->scaleFactor());
    }
    out.resize(walker.used);
    std::stable_sort(out.begin(), out.end(), [](const Layer& a, const Layer& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.order < b.order;
    });
}

void EventSystem::RaycastAll(Vec2 screen, std::vector<RaycastResult>& out) {
    out.clear();
    CollectLayers(layers_);
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        for (int i = static_cast<int>(layer->items.size()) - 1; i >= 0; --i) {
            const DrawItem& item = layer->items[i];
            Graphic* g = item.graphic;
            if (!g->raycastTarget || !item.blocksRaycasts) continue;
            if (item.hasClip && !item.clip.Contains(screen)) continue;
            RectTransform* rt = item.rect;
            if (!rt || !rt->ContainsScreenPoint(screen)) continue;
            if (!g->IsRaycastLocationValid(screen)) continue;
            out.push_back({g, &g->gameObject(), layer->sortingOrder, i, g->blocksWorldInput, screen});
        }
    }
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screen) {
    std::vector<RaycastResult> out;
    RaycastAll(screen, out);
    return out;
}

bool EventSystem::IsPointerOverUI(Vec2 screen, LayerMask ignoreLayers) {
    RaycastAll(screen, hits_);
    for (auto& h : hits_)
        if (h.blocksWorld && !LayerInMask(h.gameObject->layer, ignoreLayers)) return true;
    return false;
}

const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.active ? &it->second.data : nullptr;
}

void EventSystem::OnInput() {
    if (!engine_) return;
    UpdateCanvases();
    if (!sendPointerEvents) return;
    // Copy: handlers may change touches (a tutorial) or load scenes.
    std::vector<Touch> touches = engine_->touches().touches();
    for (const Touch& t : touches) {
        PointerState& p = pointers_[t.fingerId];
        switch (t.phase) {
            case TouchPhase::Began:
                if (p.active) ProcessRelease(p, t, true);
                ProcessPress(p, t);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (p.active) ProcessMove(p, t);
                break;
            case TouchPhase::Ended:
                if (p.active) {
                    ProcessMove(p, t);
                    ProcessRelease(p, t, false);
                }
                break;
            case TouchPhase::Canceled:
                if (p.active) ProcessRelease(p, t, true);
                break;
        }
    }
    for (auto it = pointers_.begin(); it != pointers_.end();)
        it = it->second.active ? std::next(it) : pointers_.erase(it);
}

void EventSystem::ProcessPress(PointerState& p, const Touch& t) {
    p = PointerState{};
    PointerEventData& d = p.data;
    d.pointerId = t.fingerId;
    d.position = d.pressPosition = t.position;
    RaycastAll(t.position, hits_);
    bool blocks = false;
    for (auto& h : hits_) blocks = blocks || h.blocksWorld;
    if (blocks)
        if (Touch* live = engine_->mutableTouches().FindByFinger(t.fingerId)) live->startedOverUi = true;
    p.active = true;
    if (hits_.empty()) return;
    d.pointerCurrentRaycast = d.pointerPressRaycast = hits_.front();
    SceneObject* target = hits_.front().gameObject;
    Ref<SceneObject> targetRef(target);
    d.eligibleForClick = true;
    SceneObject* press = FindHandler<IPointerDownHandler>(target);
    if (press) {
        d.pointerPress = press;
        Execute<IPointerDownHandler>(press, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    } else {
        d.pointerPress = FindHandler<IPointerClickHandler>(target);
    }
    if (!targetRef) return;
    if (SceneObject* drag = FindHandler<IDragHandler>(target)) {
        d.pointerDrag = drag;
        Execute<IInitializePotentialDragHandler>(
            drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    }
}

void EventSystem::ProcessMove(PointerState& p, const Touch& t) {
    PointerEventData& d = p.data;
    d.delta = t.position - d.position;
    d.position = t.position;
    SceneObject* drag = d.pointerDrag.Get();
    if (!drag) return;
    if (!d.dragging) {
        if (Vec2::Distance(d.position, d.pressPosition) < DragThresholdPixels()) return;
        d.dragging = true;
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // The gesture now belongs to the drag handler: the press ends without a click.
        SceneObject* press = d.pointerPress.Get();
        if (press && press != d.pointerDrag.Get()) {
            Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = nullptr;
        }
    }
    if (SceneObject* target = d.pointerDrag.Get(); target && d.delta != Vec2{})
        Execute<IDragHandler>(target, [&](IDragHandler& h) { h.OnDrag(d); });
}

void EventSystem::ProcessRelease(PointerState& p, const Touch& t, bool cancelled) {
    PointerEventData& d = p.data;
    d.position = t.position;
    if (SceneObject* press = d.pointerPress.Get())
        Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    if (!cancelled) {
        RaycastAll(t.position, hits_);
        d.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
        SceneObject* press = d.pointerPress.Get();
        SceneObject* under =
            hits_.empty() ? nullptr : FindHandler<IPointerClickHandler>(hits_.front().gameObject);
        if (press && d.eligibleForClick && under == press) {
            d.clickCount++;
            d.clickTime = Time::unscaledTime();
            Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        }
    }
    if (d.dragging)
        if (SceneObject* drag = d.pointerDrag.Get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    d.dragging = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    p.active = false;
}

void EventSystem::OnSceneUnloading(Scene& scene) {
    for (auto& [id, p] : pointers_) {
        SceneObject* press = p.data.pointerPress.Get();
        SceneObject* drag = p.data.pointerDrag.Get();
        if ((press && press->scene() == &scene) || (drag && drag->scene() == &scene)) p.active = false;
    }
    if (engine_ && &scene == &engine_->PersistentScene()) pointers_.clear();
}

void EventSystem::OnRender(IRenderer& renderer) {
    if (!engine_) return;
    UpdateCanvases();
    CollectLayers(layers_);
    int drawn = 0;
    bool clipping = false;
    Rect current{};
    for (const Layer& layer : layers_) {
        for (const DrawItem& item : layer.items) {
            Graphic* g = item.graphic;
            RectTransform* rt = item.rect;
            if (!rt || item.alpha <= 0) continue;
            if (item.hasClip) {
                if (item.clip.w <= 0 || item.clip.h <= 0) continue;
                if (!clipping || !(item.clip == current)) {
                    if (clipping) renderer.PopClip();
                    renderer.PushClip(item.clip);
                    clipping = true;
                    current = item.clip;
                }
            } else if (clipping) {
                renderer.PopClip();
                clipping = false;
            }
            Affine2D m = rt->transform().LocalToWorld();
            UiDrawContext context{renderer, m};
            context.rotation = std::atan2(m.b, m.a) * RAD2DEG;
            context.scale = {std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d)};
            context.alpha = item.alpha;
            context.canvasScale = item.canvasScale;
            context.rect = rt;
            Vec2 size = rt->computedSize(), pivot = rt->pivot();
            context.localRect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
            g->Draw(context);
            ++drawn;
        }
    }
    if (clipping) renderer.PopClip();
    lastDrawn_ = drawn;
}

}  // namespace engine
