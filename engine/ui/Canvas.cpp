#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

float Get(Vec2 v, int a) {
    return a == 0 ? v.x : v.y;
}

// One object of the layout tree, in pre-order.
struct Node {
    RectTransform* rt = nullptr;
    int parent = -1;
    float min[2] = {0, 0}, pref[2] = {0, 0}, flex[2] = {0, 0};
    std::vector<int> children;  // layout children (active, not ignoring layout)
};

void CollectNodes(RectTransform* rt, int parent, std::vector<Node>& nodes) {
    int index = static_cast<int>(nodes.size());
    Node node;
    node.rt = rt;
    node.parent = parent;
    nodes.push_back(std::move(node));
    for (auto& child : rt->gameObject().children()) {
        if (!child->activeSelf()) continue;
        auto* crt = child->GetComponent<RectTransform>();
        if (!crt || !crt->enabled()) continue;
        int childIndex = static_cast<int>(nodes.size());
        CollectNodes(crt, index, nodes);
        LayoutElement* le = crt->parts().layoutElement;
        if (!le || !le->ignoreLayout) nodes[index].children.push_back(childIndex);
    }
}

// A child's own size along an axis when its group does not control it.
float OwnSize(const RectTransform* rt, int a) {
    if (Get(rt->anchorMin(), a) == Get(rt->anchorMax(), a)) return Get(rt->sizeDelta(), a);
    return Get(rt->computedSize(), a);
}

// The sizes a group reads from one child along an axis.
void ChildSizes(const LayoutGroup& g, const Node& c, int a, float& mn, float& pr, float& fl) {
    if (g.ControlsSize(a)) {
        mn = c.min[a];
        pr = c.pref[a];
        fl = c.flex[a];
    } else {
        mn = pr = OwnSize(c.rt, a);
        fl = 0;
    }
    if (g.ForceExpands(a)) fl = std::max(fl, 1.0f);
}

float PaddingSum(const LayoutGroup& g, int a) {
    return a == 0 ? g.padding.left + g.padding.right : g.padding.top + g.padding.bottom;
}
float PaddingStart(const LayoutGroup& g, int a) {
    return a == 0 ? g.padding.left : g.padding.top;
}
// Alignment along an axis, measured from the start (left, or top for y).
float AlignmentOn(const LayoutGroup& g, int a) {
    return a == 0 ? AnchorX(g.childAlignment) : 1.0f - AnchorY(g.childAlignment);
}

// Min, preferred and flexible sizes of a node along an axis (children already done).
void ComputeSizes(std::vector<Node>& nodes, int i, int a) {
    Node& n = nodes[i];
    const auto& parts = n.rt->parts();
    float mn = 0, pr = 0, fl = 0;
    if (LayoutGroup* g = parts.layoutGroup) {
        float sumMin = 0, sumPref = 0, sumFlex = 0;
        bool main = g->mainAxis() == a;
        for (int ci : n.children) {
            float cm, cp, cf;
            ChildSizes(*g, nodes[ci], a, cm, cp, cf);
            if (main) {
                sumMin += cm;
                sumPref += cp;
                sumFlex += cf;
            } else {
                sumMin = std::max(sumMin, cm);
                sumPref = std::max(sumPref, cp);
                sumFlex = std::max(sumFlex, cf);
            }
        }
        float pad = PaddingSum(*g, a);
        float gaps = (main && n.children.size() > 1) ? g->spacing * (n.children.size() - 1) : 0;
        mn = sumMin + pad + gaps;
        pr = std::max(sumPref, sumMin) + pad + gaps;
        fl = sumFlex;
    }
    for (Graphic* graphic : parts.graphics) pr = std::max(pr, graphic->PreferredSize(a));
    if (LayoutElement* le = parts.layoutElement) {
        if (le->min(a) >= 0) mn = le->min(a);
        if (le->preferred(a) >= 0) pr = le->preferred(a);
        if (le->flexible(a) >= 0) fl = le->flexible(a);
    }
    n.min[a] = mn;
    n.pref[a] = std::max(pr, mn);
    n.flex[a] = fl;
}

// Places the layout children of a group node along an axis (the node's own size is known).
void Arrange(std::vector<Node>& nodes, int i, int a) {
    Node& n = nodes[i];
    LayoutGroup& g = *n.rt->parts().layoutGroup;
    float size = Get(n.rt->computedSize(), a);
    float available = size - PaddingSum(g, a);
    float align = AlignmentOn(g, a);
    float start = PaddingStart(g, a);
    std::size_t count = n.children.size();
    auto place = [&](RectTransform* c, float pos, float s) {
        float p = Get(c->pivot(), a);
        // x from the left edge; y from the top edge, so columns run downwards.
        if (a == 0)
            c->DriveAxis(0, 0.0f, s, pos + s * p);
        else
            c->DriveAxis(1, 1.0f, s, -pos - s * (1 - p));
    };
    if (g.mainAxis() == a) {
        float totalMin = 0, totalPref = 0, totalFlex = 0;
        for (int ci : n.children) {
            float cm, cp, cf;
            ChildSizes(g, nodes[ci], a, cm, cp, cf);
            totalMin += cm;
            totalPref += cp;
            totalFlex += cf;
        }
        float gaps = count > 1 ? g.spacing * (count - 1) : 0;
        float lerp = 1, flexMultiplier = 0;
        if (totalPref > totalMin)
            lerp = Mathf::Clamp01((available - gaps - totalMin) / (totalPref - totalMin));
        float surplus = available - gaps - totalPref;
        if (surplus > 0 && totalFlex > 0) flexMultiplier = surplus / totalFlex;
        float pos = start;
        if (surplus > 0 && totalFlex <= 0) pos += surplus * align;
        for (int ci : n.children) {
            float cm, cp, cf;
            ChildSizes(g, nodes[ci], a, cm, cp, cf);
            float slot = cm + (cp - cm) * lerp + cf * flexMultiplier;
            RectTransform* c = nodes[ci].rt;
            if (g.ControlsSize(a)) {
                place(c, pos, slot);
            } else {
                float own = OwnSize(c, a);
                place(c, pos + (slot - own) * align, own);
            }
            pos += slot + g.spacing;
        }
    } else {
        for (int ci : n.children) {
            RectTransform* c = nodes[ci].rt;
            float s;
            if (g.ControlsSize(a)) {
                float cm, cp, cf;
                ChildSizes(g, nodes[ci], a, cm, cp, cf);
                s = std::clamp(available, cm, std::max(cm, cf > 0 ? available : cp));
            } else {
                s = OwnSize(c, a);
            }
            place(c, start + (available - s) * align, s);
        }
    }
}

struct StructureHasher {
    std::uint64_t h = 1469598103934665603ull;
    void Mix(std::uint64_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
    void MixF(float f) {
        std::uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Mix(bits);
    }
    void Walk(const SceneObject& o) {
        for (auto& child : o.children()) {
            if (!child->activeSelf()) continue;
            auto* rt = child->GetComponent<RectTransform>();
            if (!rt || !rt->enabled()) continue;
            Mix(reinterpret_cast<std::uintptr_t>(rt));
            const auto& p = rt->parts();
            if (const LayoutGroup* g = p.layoutGroup) {
                Mix(static_cast<std::uint64_t>(g->mainAxis()) + 7);
                MixF(g->padding.left);
                MixF(g->padding.right);
                MixF(g->padding.top);
                MixF(g->padding.bottom);
                MixF(g->spacing);
                Mix(static_cast<std::uint64_t>(g->childAlignment));
                Mix((g->childControlWidth ? 1 : 0) | (g->childControlHeight ? 2 : 0) |
                    (g->childForceExpandWidth ? 4 : 0) | (g->childForceExpandHeight ? 8 : 0));
            }
            if (const LayoutElement* le = p.layoutElement) {
                Mix(le->ignoreLayout ? 3 : 5);
                MixF(le->minWidth);
                MixF(le->minHeight);
                MixF(le->preferredWidth);
                MixF(le->preferredHeight);
                MixF(le->flexibleWidth);
                MixF(le->flexibleHeight);
            }
            if (const ContentSizeFitter* f = p.fitter)
                Mix(static_cast<std::uint64_t>(f->horizontalFit) * 3 +
                    static_cast<std::uint64_t>(f->verticalFit));
            Walk(*child);
            Mix(0xABCDEFull);  // end of children, so moving an object up a level changes the hash
        }
    }
};

}  // namespace

Canvas::Canvas() : creationIndex_(Engine::Current().NextCreationIndex()) {}
Canvas::Canvas(const Canvas& other)
    : Component(other),
      sortingOrder(other.sortingOrder),
      overrideSorting(other.overrideSorting),
      creationIndex_(Engine::Current().NextCreationIndex()) {}
Canvas::~Canvas() = default;

void Canvas::Awake() {
    RectTransform::Of(*this, true);
}

void Canvas::OnEnable() {
    if (auto* rt = rectTransform()) rt->parts().canvas = this;
    EventSystem::Current().RegisterCanvas(this);
    dirty_ = true;
    if (Canvas* root = rootCanvas(); root && root != this) root->MarkLayoutDirty();
}

void Canvas::OnDisable() {
    if (auto* rt = rectTransform(); rt && rt->parts().canvas == this) rt->parts().canvas = nullptr;
    if (auto* es = EventSystem::CurrentOrNull()) es->UnregisterCanvas(this);
}

bool Canvas::isRootCanvas() const {
    return rootCanvas() == this;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* found = this;
    for (const SceneObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) found = c;
    return const_cast<Canvas*>(found);
}

int Canvas::effectiveSortingOrder() const {
    if (overrideSorting || !gameObject().parent()) return sortingOrder;
    for (const SceneObject* o = gameObject().parent(); o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>(); c && c->enabled()) return c->effectiveSortingOrder();
    return sortingOrder;
}

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    if (root != this) return root->scaleFactor();
    if (lastScale_ > 0) return lastScale_;
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    return scaler ? scaler->ComputeScaleFactor(Screen::size(), Screen::density()) : 1.0f;
}

RectTransform* Canvas::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

void Canvas::MarkLayoutDirty() {
    Canvas* root = rootCanvas();
    if (root != this) {
        root->MarkLayoutDirty();
        return;
    }
    dirty_ = true;
}

bool Canvas::isLayoutDirty() const {
    return rootCanvas()->dirty_;
}

void Canvas::UpdateLayoutIfDirty() {
    Canvas* root = rootCanvas();
    if (root != this) return root->UpdateLayoutIfDirty();
    if (dirty_ && !inLayout_) RebuildLayout();
}

void Canvas::DetectChanges() {
    Canvas* root = rootCanvas();
    if (root != this) return root->DetectChanges();
    Vec2 screen = Screen::size();
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    float scale = scaler ? scaler->ComputeScaleFactor(screen, Screen::density()) : 1.0f;
    if (screen != lastScreen_ || scale != lastScale_) dirty_ = true;
    lastScreen_ = screen;
    lastScale_ = scale;
    // What setters do not report: re-parenting, sibling order, activation of objects without a rect
    // transform change, and fields of the layout components. A hash of all of it in walk order.
    StructureHasher hasher;
    hasher.Walk(gameObject());
    std::uint64_t h = hasher.h;
    if (h != structureHash_) dirty_ = true;
    structureHash_ = h;
}

void Canvas::RebuildLayout() {
    Canvas* root = rootCanvas();
    if (root != this) return root->RebuildLayout();
    if (inLayout_) return;
    inLayout_ = true;
    ++rebuilds_;
    RectTransform* rootRect = rectTransform();
    if (!rootRect) {
        inLayout_ = false;
        return;
    }
    Vec2 screen = Screen::size();
    auto* scaler = gameObject().GetComponent<CanvasScaler>();
    float scale = scaler ? scaler->ComputeScaleFactor(screen, Screen::density()) : 1.0f;
    if (scale <= 0) scale = 1;
    lastScreen_ = screen;
    lastScale_ = scale;
    rootRect->PlaceAsRoot(screen / scale, screen * 0.5f, scale);

    static thread_local std::vector<Node> nodes;
    nodes.clear();
    CollectNodes(rootRect, -1, nodes);
    for (std::size_t i = 1; i < nodes.size(); ++i) nodes[i].rt->AbsorbExternalMove();

    for (int a = 0; a < 2; ++a) {
        // Sizes bottom-up (texts measure their height at the width found on the first axis)...
        for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) ComputeSizes(nodes, i, a);
        // ...then rectangles top-down: fitters size themselves, groups place their children.
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            Node& n = nodes[i];
            if (i > 0) {
                RectTransform* parent = nodes[n.parent].rt;
                float ps = Get(parent->computedSize(), a);
                if (ContentSizeFitter* f = n.rt->parts().fitter;
                    f && f->fit(a) != ContentSizeFitter::FitMode::Unconstrained) {
                    float want = f->fit(a) == ContentSizeFitter::FitMode::MinSize ? n.min[a] : n.pref[a];
                    float span = Get(n.rt->anchorMax(), a) - Get(n.rt->anchorMin(), a);
                    n.rt->DriveSizeDelta(a, want - ps * span);
                }
                n.rt->RecalculateAxis(a, ps, Get(parent->pivot(), a));
            }
            if (n.rt->parts().layoutGroup) Arrange(nodes, static_cast<int>(i), a);
        }
    }
    for (std::size_t i = 1; i < nodes.size(); ++i) nodes[i].rt->ApplyPosition();
    dirty_ = false;
    inLayout_ = false;
}

void Canvas::ForceUpdateCanvases() {
    if (auto* es = EventSystem::CurrentOrNull()) es->UpdateCanvases();
}

}  // namespace engine
