#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

ParticleSettings Fixed() {
    ParticleSettings s;
    s.burstCount = 10;
    s.lifetimeMin = s.lifetimeMax = 1.0f;
    s.speedMin = s.speedMax = 100;
    s.drag = 0;
    s.startSize = 20;
    s.endSize = 0;
    s.startColor = {1, 0, 0, 1};
    s.endColor = {0, 0, 1, 0};
    return s;
}

TEST(ParticleEmitterTest, SizeAndColourFollowTheLifeAndParticlesDieOnTime) {
    ParticleEmitter e;
    e.settings = Fixed();
    e.Emit({5, 5});
    ASSERT_EQ(e.aliveCount(), 10);
    for (int i = 0; i < 5; ++i) e.Step(0.1f);
    for (const Particle& p : e.particles()) {
        EXPECT_NEAR(e.SizeOf(p), 10, 1e-3);
        Color c = e.ColorOf(p);
        EXPECT_NEAR(c.r, 0.5f, 1e-3);
        EXPECT_NEAR(c.b, 0.5f, 1e-3);
        EXPECT_NEAR(c.a, 0.5f, 1e-3);
        // Constant speed, no drag: 0.5 s at 100 units/s from the origin.
        EXPECT_NEAR(Vec2::Distance(p.position, {5, 5}), 50, 1e-2);
    }
    for (int i = 0; i < 5; ++i) e.Step(0.1f);
    EXPECT_EQ(e.aliveCount(), 0);
}

TEST(ParticleEmitterTest, SameSeedSameBurstAndTheConeIsRespected) {
    ParticleEmitter a, b, c;
    for (auto* e : {&a, &b, &c}) {
        e->settings = Fixed();
        e->settings.directionDeg = 90;
        e->settings.spreadDeg = 60;  // 60..120 degrees: always upwards
    }
    a.SetSeed(42);
    b.SetSeed(42);
    c.SetSeed(43);
    a.Emit({});
    b.Emit({});
    c.Emit({});
    bool anyDifferent = false;
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.particles()[i].velocity, b.particles()[i].velocity);
        anyDifferent |= !(a.particles()[i].velocity == c.particles()[i].velocity);
        Vec2 v = a.particles()[i].velocity;
        float deg = std::atan2(v.y, v.x) * RAD2DEG;
        EXPECT_GE(deg, 60 - 1e-3);
        EXPECT_LE(deg, 120 + 1e-3);
    }
    EXPECT_TRUE(anyDifferent);
}

TEST(ParticleEmitterTest, HugeOrBrokenStepsAreClamped) {
    struct Case {
        float dt;
        int alive;  // after the step, with 1 s lifetimes
    };
    for (Case c : {Case{1e9f, 10}, Case{-1, 10}, Case{NAN, 10}, Case{0.1f, 10}}) {
        ParticleEmitter e;
        e.settings = Fixed();
        e.Emit({});
        e.Step(c.dt);
        EXPECT_EQ(e.aliveCount(), c.alive) << c.dt;
        for (const Particle& p : e.particles()) {
            EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y)) << c.dt;
            EXPECT_LE(p.position.Magnitude(), 100 * ParticleEmitter::MAX_STEP + 1e-3) << c.dt;
        }
    }
}

TEST(ParticleEmitterTest, MaxParticlesCapsBurstsAndLoopingRate) {
    ParticleEmitter e;
    e.settings = Fixed();
    e.settings.maxParticles = 15;
    e.Emit({});
    e.Emit({});
    EXPECT_EQ(e.aliveCount(), 15);
    ParticleEmitter r;
    r.settings = Fixed();
    r.settings.ratePerSecond = 30;
    for (int i = 0; i < 10; ++i) r.EmitOverTime({}, 0.05f);  // 0.5 s at 30/s
    EXPECT_EQ(r.aliveCount(), 15);
}

class ParticleSystemTest : public testing_support::EngineFixture {};

TEST_F(ParticleSystemTest, WorldBurstDrawsThroughPooledSpritesAndRestartClears) {
    auto* cam = SceneObject::Create("Camera");
    cam->AddComponent<Camera>()->orthographicSize = 10;
    auto* o = SceneObject::Create("Burst");
    o->transform().SetPosition({3, 4, 0});
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->settings() = Fixed();
    ps->settings().speedMin = ps->settings().speedMax = 1;  // world units
    ps->sortingOrder = 77;
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->pooledSprites(), 10);
    Step(6);  // 0.1 s
    auto sprites = o->GetComponentsInChildren<SpriteRenderer>();
    ASSERT_EQ(sprites.size(), 10u);
    for (auto* sr : sprites) {
        EXPECT_EQ(sr->sortingOrder, 77);
        EXPECT_NEAR(Vec3::Distance(sr->transform().position(), {3, 4, 0}), 0.1f, 1e-3);
        // Diameter 20 -> 18 after a tenth of the 1 s life; the soft dot is one unit across.
        EXPECT_NEAR(sr->WorldBounds().w, 18, 1e-2);
    }
    // Particles stay in the world when the emitter moves.
    o->transform().SetPosition({100, 0, 0});
    Step();
    EXPECT_LT(Vec3::Distance(sprites[0]->transform().position(), {3, 4, 0}), 0.2f);
    // Restart: the old burst vanishes, a new one starts at the new point, sprites are reused.
    ps->Restart();
    EXPECT_EQ(ps->particleCount(), 10);
    EXPECT_EQ(ps->pooledSprites(), 10);
    for (auto* sr : o->GetComponentsInChildren<SpriteRenderer>())
        EXPECT_NEAR(Vec3::Distance(sr->transform().position(), {100, 0, 0}), 0, 1e-3);
    StepSeconds(1.1f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(o->GetComponentsInChildren<SpriteRenderer>().empty());  // all pooled sprites hidden
}

TEST_F(ParticleSystemTest, UnscaledTimeKeepsPlayingWhenTheGameIsPaused) {
    auto* o = SceneObject::Create("Burst");
    auto* scaled = o->AddComponent<ParticleSystem>();
    auto* o2 = SceneObject::Create("Burst2");
    auto* unscaled = o2->AddComponent<ParticleSystem>();
    unscaled->useUnscaledTime = true;
    for (auto* ps : {scaled, unscaled}) {
        ps->settings() = Fixed();
        ps->Play();
    }
    Time::SetTimeScale(0);
    StepSeconds(1.1f);
    Time::SetTimeScale(1);
    EXPECT_EQ(scaled->particleCount(), 10);
    EXPECT_EQ(unscaled->particleCount(), 0);
}

TEST_F(ParticleSystemTest, InterfaceBurstIsDrawnInItsCanvasAndStopsWhenHidden) {
    auto* canvas = UiFactory::CreateCanvas("Overlay");
    auto* rect = UiFactory::CreateRect("Effect", canvas->rectTransform());
    auto* ps = rect->gameObject().AddComponent<ParticleSystem>();
    ps->space = ParticleSpace::Interface;
    ps->settings() = Fixed();
    auto* graphic = rect->gameObject().AddComponent<ParticleGraphic>();
    EXPECT_FALSE(graphic->raycastTarget);
    EXPECT_FALSE(graphic->blocksWorldInput);
    ps->Play();
    EXPECT_EQ(ps->pooledSprites(), 0);  // no world sprites in interface space
    Step();
    engine->DrawNow();
    EXPECT_EQ(graphic->lastDrawn(), 10);
    for (const Particle& p : ps->emitter().particles())
        EXPECT_NEAR(p.position.Magnitude(), 100.0f / 60, 1e-2);
    rect->gameObject().SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
}

}  // namespace
