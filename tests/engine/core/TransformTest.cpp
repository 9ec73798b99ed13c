// Transforms: world poses through parents, after every change, and reparenting that keeps them.
#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace core_tests {
namespace {
using engine::SceneObject;
using engine::Vec3;

class Transforms : public testing_support::EngineFixture {};

void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST_F(Transforms, WorldPoseFollowsEveryChangeOfAParent) {
    auto* parent = SceneObject::Create("parent");
    auto* child = SceneObject::Create("child", parent);
    child->transform().SetLocalPosition({1, 0, 0});
    struct Pose {
        Vec3 position;
        float rotation;
        Vec3 scale;
        Vec3 childWorld;  // where the child's local (1, 0) lands
    } poses[] = {
        {{0, 0, 0}, 0, {1, 1, 1}, {1, 0, 0}},    {{2, 3, 0}, 90, {1, 1, 1}, {2, 4, 0}},
        {{2, 3, 0}, 180, {1, 1, 1}, {1, 3, 0}},  {{2, 3, 0}, 180, {2, 1, 1}, {0, 3, 0}},
        {{0, 0, 5}, -90, {1, 3, 1}, {0, -1, 5}}, {{0, 0, 0}, 90, {1, 1, 1}, {0, 1, 0}},
        {{0, 0, 0}, 450, {1, 1, 1}, {0, 1, 0}},  {{0, 0, 0}, 0, {1, 1, 1}, {1, 0, 0}},
    };
    for (const Pose& p : poses) {
        parent->transform().SetLocalPosition(p.position);
        parent->transform().SetLocalRotation(p.rotation);
        parent->transform().SetLocalScale(p.scale);
        ExpectNear(child->transform().position(), p.childWorld, "position");
        ExpectNear(parent->transform().InverseTransformPoint(p.childWorld), {1, 0, 0}, "inverse");
        ExpectNear(child->transform().InverseTransformPoint(p.childWorld), {0, 0, 0}, "own origin");
        EXPECT_NEAR(child->transform().rotation(), p.rotation, 1e-4f);
    }
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseUnlessAskedNotTo) {
    auto* a = SceneObject::Create("a");
    a->transform().SetPosition({5, 5, 0});
    a->transform().SetLocalRotation(30);
    a->transform().SetLocalScale({2, 2, 1});
    auto* o = SceneObject::Create("o");
    o->transform().SetPosition({1, 2, 0});
    o->transform().SetLocalRotation(45);
    o->transform().SetParent(&a->transform());
    ExpectNear(o->transform().position(), {1, 2, 0}, "kept position");
    EXPECT_NEAR(o->transform().rotation(), 45, 1e-4f);
    ExpectNear(o->transform().lossyScale(), {1, 1, 1}, "kept scale");
    EXPECT_EQ(o->transform().parent(), &a->transform());
    EXPECT_EQ(a->transform().childCount(), 1);

    o->transform().SetParent(nullptr, false);
    ExpectNear(o->transform().position(), o->transform().localPosition(),
               "a root's local pose is its world pose");
    EXPECT_EQ(engine->ActiveScene().RootObjects().size(), 2u);

    // A parent cannot move under its own child.
    o->transform().SetParent(&a->transform());
    a->transform().SetParent(&o->transform());
    EXPECT_EQ(a->transform().parent(), nullptr);
}

TEST_F(Transforms, SiblingOrderAndPaths) {
    auto* root = SceneObject::Create("root");
    for (const char* n : {"a", "b", "c"}) SceneObject::Create(n, root);
    auto& t = root->transform();
    t.GetChild(2)->SetAsFirstSibling();
    EXPECT_EQ(t.GetChild(0)->gameObject().name, "c");
    t.GetChild(0)->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(t.GetChild(2)->gameObject().name, "c");
    EXPECT_EQ(t.GetChild(3), nullptr);
    SceneObject::Create("deep", &t.GetChild(1)->gameObject());
    ASSERT_NE(t.Find("b/deep"), nullptr);
    EXPECT_EQ(t.Find("b/deep")->gameObject().name, "deep");
    EXPECT_EQ(t.Find("b/none"), nullptr);
    EXPECT_TRUE(t.Find("b/deep")->IsChildOf(&t));
}

}  // namespace
}  // namespace core_tests
