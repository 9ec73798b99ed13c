#include "engine/ui/CanvasGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
template <typename F>
void ForEachGroup(const SceneObject& object, F f) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        for (auto& c : o->components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->enabled() || g->IsDestroyRequested()) continue;
            f(*g);
            if (g->ignoreParentGroups) return;
        }
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float a = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::EffectiveInteractable(const SceneObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.interactable; });
    return on;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const SceneObject& object) {
    bool on = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { on = on && g.blocksRaycasts; });
    return on;
}

void CanvasGroup::OnEnable() {
    if (auto* rt = RectTransform::Of(*this)) rt->parts().group = this;
}

void CanvasGroup::OnDisable() {
    if (auto* rt = RectTransform::Of(*this); rt && rt->parts().group == this) rt->parts().group = nullptr;
}

}  // namespace engine
