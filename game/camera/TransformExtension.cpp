#include "game/camera/TransformExtension.h"

#include <algorithm>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace game {

engine::Rect TransformExtension::GetCombinedBounds(const engine::SceneObject& target,
                                                   bool isIncludeInactive) {
    std::vector<engine::SpriteRenderer*> renderers;
    for (auto* r : target.GetComponentsInChildren<engine::SpriteRenderer>(isIncludeInactive)) {
        // A particle system draws through pooled sprites on its children: those are not the picture.
        engine::SceneObject* parent = r->gameObject().parent();
        if (parent && parent->GetComponent<engine::ParticleSystem>()) continue;
        renderers.push_back(r);
    }
    engine::Vec3 p = target.transform().position();
    if (renderers.empty()) return {p.x, p.y, 0, 0};
    engine::Rect box{};
    bool empty = true;
    for (auto* r : renderers) {
        engine::Rect b = r->WorldBounds();
        if (empty) {
            box = b;
            // A renderer with no picture gives an empty box at the origin; the next one replaces it.
            empty = b.Center().SqrMagnitude() < 1e-10f && b.Size().SqrMagnitude() < 1e-10f;
            continue;
        }
        box = engine::Rect::MinMax(std::min(box.xMin(), b.xMin()), std::min(box.yMin(), b.yMin()),
                                   std::max(box.xMax(), b.xMax()), std::max(box.yMax(), b.yMax()));
    }
    return box;
}

}  // namespace game
