#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/IRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {

ParticleSystem::ParticleSystem() = default;

ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other),
      space(other.space),
      useUnscaledTime(other.useUnscaledTime),
      playOnAwake(other.playOnAwake),
      sortingOrder(other.sortingOrder),
      sprite(other.sprite),
      emitter_(other.emitter_),
      emitting_(false),
      softDot_(other.softDot_),
      pool_(other.pool_) {
    emitter_.Clear();
}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::OnCloned(const CloneMap& map) {
    // The pooled sprites were cloned with the hierarchy: use the copies, and forget any that were not.
    for (auto& r : pool_) r.Remap(map);
    pool_.erase(
        std::remove_if(pool_.begin(), pool_.end(),
                       [this](const Ref<SceneObject>& r) { return !r || r->parent() != &gameObject(); }),
        pool_.end());
    HideSprites(0);
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

Vec2 ParticleSystem::EmitOrigin() const {
    return space == ParticleSpace::World ? transform().position().xy() : Vec2{};
}

void ParticleSystem::Play() {
    emitting_ = true;
    emitter_.Emit(EmitOrigin());
    if (!emitter_.settings.looping) emitting_ = false;
    SyncSprites();
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    if (clear) {
        emitter_.Clear();
        HideSprites(0);
    }
}

void ParticleSystem::Restart() {
    Stop(true);
    Play();
}

void ParticleSystem::Simulate(float dt) {
    if (emitting_) emitter_.EmitOverTime(EmitOrigin(), dt);
    emitter_.Step(dt);
    SyncSprites();
}

void ParticleSystem::Update() {
    if (!IsAlive()) return;
    Simulate(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::OnDisable() {
    // A hidden effect should not pop back mid-flight when shown again.
    Stop(true);
}

SpritePtr ParticleSystem::MakeSoftDot(IRenderer& renderer, int pixels) {
    pixels = std::max(pixels, 2);
    std::vector<std::uint32_t> rgba(static_cast<std::size_t>(pixels) * pixels);
    float c = (pixels - 1) * 0.5f, radius = pixels * 0.5f;
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            float d = std::hypot(x - c, y - c) / radius;  // 0 centre, 1 rim
            float a = Mathf::Clamp01(1.0f - d);
            a = a * a * (3 - 2 * a);  // smoothstep: a bright core fading out
            auto alpha = static_cast<std::uint32_t>(std::lround(a * 255));
            rgba[static_cast<std::size_t>(y) * pixels + x] = 0xFFFFFF00u | alpha;
        }
    auto s = std::make_shared<Sprite>();
    s->name = "SoftDot";
    s->texture = renderer.CreateTexture(pixels, pixels, rgba);
    s->rect = {0, 0, static_cast<float>(pixels), static_cast<float>(pixels)};
    s->pixelsPerUnit = static_cast<float>(pixels);
    return s;
}

const SpritePtr& ParticleSystem::DrawSprite() {
    if (sprite) return sprite;
    if (!softDot_) softDot_ = MakeSoftDot(Engine::Current().renderer());
    return softDot_;
}

void ParticleSystem::HideSprites(std::size_t from) {
    for (std::size_t i = from; i < pool_.size(); ++i)
        if (pool_[i] && pool_[i]->activeSelf()) pool_[i]->SetActive(false);
}

void ParticleSystem::SyncSprites() {
    if (space != ParticleSpace::World) return;
    const auto& ps = emitter_.particles();
    pool_.erase(std::remove_if(pool_.begin(), pool_.end(), [](const Ref<SceneObject>& r) { return !r; }),
                pool_.end());
    if (ps.empty()) {
        HideSprites(0);
        return;
    }
    const SpritePtr& pic = DrawSprite();
    Vec2 picSize = pic ? pic->WorldSize() : Vec2{1, 1};
    if (picSize.x <= 0 || picSize.y <= 0) picSize = {1, 1};
    Vec3 parentScale = transform().lossyScale();
    float psx = std::fabs(parentScale.x) > 1e-6f ? parentScale.x : 1.0f;
    float psy = std::fabs(parentScale.y) > 1e-6f ? parentScale.y : 1.0f;
    float z = transform().position().z;
    while (pool_.size() < ps.size()) {
        auto* o = SceneObject::Create("Particle", &gameObject());
        o->AddComponent<SpriteRenderer>();
        pool_.emplace_back(o);
    }
    for (std::size_t i = 0; i < ps.size(); ++i) {
        SceneObject* o = pool_[i].Get();
        auto* sr = o->GetComponent<SpriteRenderer>();
        if (!sr) continue;
        if (!o->activeSelf()) o->SetActive(true);
        const Particle& p = ps[i];
        float size = std::max(0.0f, emitter_.SizeOf(p));
        sr->sprite = pic;
        sr->color = emitter_.ColorOf(p);
        sr->sortingOrder = sortingOrder;
        o->transform().SetPosition({p.position.x, p.position.y, z});
        o->transform().SetLocalScale({size / picSize.x / psx, size / picSize.y / psy, 1});
    }
    HideSprites(ps.size());
}

}  // namespace engine
