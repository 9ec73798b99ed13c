#pragma once
#include <cstdint>
#include <vector>

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

class IRenderer;
class SceneObject;

// Where a particle system's particles live and how they are drawn.
enum class ParticleSpace {
    // World units; particles stay where they were born when the emitter moves. Drawn by the engine's
    // sprite rendering (pooled child sprites at `sortingOrder`), so they sort and cull like any sprite.
    World,
    // Local units of the object's interface rectangle, centred on its pivot; drawn by a ParticleGraphic
    // on the same object, inside its canvas.
    Interface,
};

// A component that plays an emitter: Play throws a burst (and keeps emitting while looping), Stop ends
// emission and optionally clears what is in flight, Restart does both. Stepped every frame in scaled or
// unscaled time.
class ParticleSystem : public Component {
  public:
    ParticleSystem();
    ParticleSystem(const ParticleSystem& other);
    ~ParticleSystem() override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleSystem>(*this); }
    void OnCloned(const CloneMap& map) override;

    ParticleSettings& settings() { return emitter_.settings; }
    const ParticleSettings& settings() const { return emitter_.settings; }
    ParticleSpace space = ParticleSpace::World;
    bool useUnscaledTime = false;
    bool playOnAwake = false;
    int sortingOrder = 50;  // world space only
    // The particle picture; a generated soft dot when none is given.
    SpritePtr sprite;

    void SetSeed(std::uint64_t seed) { emitter_.SetSeed(seed); }
    void Play();
    // Ends emission; with clear, the particles in flight vanish at once.
    void Stop(bool clear = true);
    // Stop with clear, then Play: the burst starts again from the object's current position.
    void Restart();
    // Steps the simulation by hand (tests, or a paused game that still wants its effect).
    void Simulate(float dt);

    // Still emitting (a looping system) or particles in flight.
    bool IsAlive() const { return emitting_ || emitter_.aliveCount() > 0; }
    bool isPlaying() const { return IsAlive(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return emitter_.aliveCount(); }
    const ParticleEmitter& emitter() const { return emitter_; }
    // Number of pooled sprites drawing particles (world space).
    int pooledSprites() const { return static_cast<int>(pool_.size()); }

    // The picture used to draw: `sprite`, or the generated soft dot made on first use.
    const SpritePtr& DrawSprite();
    // A white dot with a soft edge (alpha falls off towards the rim); one world unit across at 32 px.
    static SpritePtr MakeSoftDot(IRenderer& renderer, int pixels = 32);

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    Vec2 EmitOrigin() const;
    void SyncSprites();
    void HideSprites(std::size_t from);

    ParticleEmitter emitter_;
    bool emitting_ = false;
    SpritePtr softDot_;
    std::vector<Ref<SceneObject>> pool_;
};

}  // namespace engine
