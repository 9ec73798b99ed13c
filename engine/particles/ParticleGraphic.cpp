#include "engine/particles/ParticleGraphic.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ParticleGraphic::ParticleGraphic() {
    raycastTarget = false;
    blocksWorldInput = false;
}

void ParticleGraphic::Draw(const UiDrawContext& context) {
    lastDrawn_ = 0;
    auto* system = gameObject().GetComponent<ParticleSystem>();
    if (!system || system->particleCount() == 0) return;
    const SpritePtr& pic = system->DrawSprite();
    if (!pic || !pic->texture) return;
    const ParticleEmitter& e = system->emitter();
    Color tint = FinalColor(context.alpha);
    for (const Particle& p : e.particles()) {
        float size = e.SizeOf(p);
        if (size <= 0) continue;
        Color c = e.ColorOf(p) * tint;
        if (c.a <= 0) continue;
        context.DrawQuad(*pic->texture, pic->rect,
                         {p.position.x - size / 2, p.position.y - size / 2, size, size}, c);
        ++lastDrawn_;
    }
}

}  // namespace engine
