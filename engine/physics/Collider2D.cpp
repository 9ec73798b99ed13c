#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <climits>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Collider2D::Collider2D() : creationIndex_(Engine::Current().NextCreationIndex()) {
    Engine::Current().colliders.push_back(this);
}

Collider2D::Collider2D(const Collider2D& other)
    : Component(other), offset(other.offset), creationIndex_(Engine::Current().NextCreationIndex()) {
    Engine::Current().colliders.push_back(this);
}

Collider2D::~Collider2D() {
    if (auto* e = Engine::CurrentOrNull()) {
        auto& list = e->colliders;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

namespace {
// The sprite drawn with a collider's object: its own, else the first in its children.
const SpriteRenderer* DrawnWith(const Collider2D& c) {
    if (auto* sr = c.gameObject().GetComponent<SpriteRenderer>()) return sr;
    return c.gameObject().GetComponentInChildren<SpriteRenderer>(true);
}
}  // namespace

int Collider2D::SortingKey() const {
    const SpriteRenderer* sr = DrawnWith(*this);
    return sr ? sr->sortingOrder : INT_MIN;
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    Vec3 local = transform().InverseTransformPoint({world.x, world.y, 0});
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    float x = local.x - offset.x, y = local.y - offset.y;
    return x >= -hx && x <= hx && y >= -hy && y <= hy;
}

namespace {
Rect BoundsOf(const Affine2D& m, const std::vector<Vec2>& pts) {
    std::vector<Vec2> world;
    world.reserve(pts.size());
    for (auto& p : pts) world.push_back(m.Apply({p.x, p.y, 0}).xy());
    return Rect::Bounds(world.data(), world.size());
}
}  // namespace

Rect BoxCollider2D::WorldBounds() const {
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    std::vector<Vec2> pts{{offset.x - hx, offset.y - hy},
                          {offset.x + hx, offset.y - hy},
                          {offset.x + hx, offset.y + hy},
                          {offset.x - hx, offset.y + hy}};
    return BoundsOf(transform().LocalToWorld(), pts);
}

void BoxCollider2D::FitToSprite() {
    if (auto* sr = gameObject().GetComponent<SpriteRenderer>(); sr && sr->sprite) {
        size = sr->sprite->WorldSize();
        Vec2 pivot = sr->sprite->pivot;
        offset = {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y};
    }
}

bool PolygonCollider2D::OverlapPoint(Vec2 world) const {
    if (points.size() < 3) return false;
    Vec3 local = transform().InverseTransformPoint({world.x, world.y, 0});
    float x = local.x - offset.x, y = local.y - offset.y;
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vec2& a = points[i];
        const Vec2& b = points[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

Rect PolygonCollider2D::WorldBounds() const {
    std::vector<Vec2> pts;
    for (auto& p : points) pts.push_back(p + offset);
    return BoundsOf(transform().LocalToWorld(), pts);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 point, std::uint32_t layerMask) {
    // Topmost first, in the order sprites are drawn reversed: higher sorting order, then the sprite
    // made later (colliders without a sprite go by their own creation).
    struct Candidate {
        Collider2D* collider;
        int order;
        std::uint64_t index;
    };
    std::vector<Candidate> found;
    for (auto* c : Engine::Current().colliders) {
        if (!c->isActiveAndEnabled() || c->IsDestroyRequested()) continue;
        if (c->gameObject().IsDestroyRequestedInHierarchy()) continue;
        if (!LayerInMask(c->gameObject().layer, layerMask)) continue;
        if (!c->OverlapPoint(point)) continue;
        const SpriteRenderer* sr = DrawnWith(*c);
        found.push_back({c, sr ? sr->sortingOrder : INT_MIN, sr ? sr->creationIndex() : c->creationIndex()});
    }
    std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        if (a.order != b.order) return a.order > b.order;
        if (a.index != b.index) return a.index > b.index;
        return a.collider->creationIndex() > b.collider->creationIndex();
    });
    std::vector<RaycastHit2D> hits;
    hits.reserve(found.size());
    for (auto& f : found) hits.push_back({f.collider, point});
    return hits;
}

RaycastHit2D Physics2D::Raycast(Vec2 point, std::uint32_t layerMask) {
    auto hits = RaycastAll(point, layerMask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace engine
