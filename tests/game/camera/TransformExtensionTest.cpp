#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/camera/LevelPositionFix.h"
#include "game/camera/TransformExtension.h"
#include "game/level/items/CollectableObject.h"
#include "tests/support/EngineFixture.h"

namespace {
using namespace engine;

class TransformExtensionTest : public testing_support::EngineFixture {
  protected:
    SpritePtr Square(float units) {
        auto s = std::make_shared<Sprite>();
        s->texture = std::make_shared<Texture>(100, 100, "sq");
        s->rect = {0, 0, 100, 100};
        s->pixelsPerUnit = 100 / units;
        return s;
    }
};

TEST_F(TransformExtensionTest, CombinedBoundsCoverThePicturesButNotParticles) {
    auto* target = SceneObject::Create("Target");
    target->transform().SetPosition({5, 5, 0});
    EXPECT_EQ(game::TransformExtension::GetCombinedBounds(*target, true), (Rect{5, 5, 0, 0}));
    auto* a = SceneObject::Create("A", target);
    a->transform().SetLocalPosition({-1, 0, 0});
    a->AddComponent<SpriteRenderer>()->sprite = Square(2);  // 3..5 x 4..6
    auto* b = SceneObject::Create("B", target);
    b->transform().SetLocalPosition({3, 2, 0});
    b->AddComponent<SpriteRenderer>()->sprite = Square(2);  // 7..9 x 6..8
    auto* hidden = SceneObject::Create("Hidden", target);
    hidden->transform().SetLocalPosition({0, -10, 0});
    hidden->AddComponent<SpriteRenderer>()->sprite = Square(2);
    hidden->SetActive(false);
    auto* fx = SceneObject::Create("Fx", target);
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->settings().speedMin = ps->settings().speedMax = 0;
    ps->settings().startSize = 100;
    ps->Play();
    ASSERT_GT(ps->pooledSprites(), 0);
    EXPECT_EQ(game::TransformExtension::GetCombinedBounds(*target, false), Rect::MinMax(3, 4, 9, 8));
    EXPECT_EQ(game::TransformExtension::GetCombinedBounds(*target, true), Rect::MinMax(3, -6, 9, 8));
}

TEST_F(TransformExtensionTest, PositionFixMovesOriginsOntoThePictures) {
    auto* o = SceneObject::Create("Object");
    o->transform().SetPosition({10, 0, 0});
    auto* pic = SceneObject::Create("Picture", o);
    pic->transform().SetLocalPosition({2, 3, 0});
    pic->AddComponent<SpriteRenderer>()->sprite = Square(1);
    o->AddComponent<BoxCollider2D>()->offset = {2, 3};
    o->AddComponent<game::CollectableObject>();
    o->SetActive(false);  // inactive objects are fixed too
    EXPECT_EQ(game::LevelPositionFix::Apply(engine->ActiveScene()), 1);
    EXPECT_EQ(o->transform().position(), (Vec3{12, 3, 0}));
    EXPECT_EQ(pic->transform().position(), (Vec3{12, 3, 0}));
    EXPECT_EQ(o->GetComponent<BoxCollider2D>()->offset, (Vec2{}));
}

}  // namespace
