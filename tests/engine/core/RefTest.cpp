// Weak handles: they read as the target until it is really destroyed, then as null, whatever the route.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/EngineFixture.h"

namespace core_tests {
namespace {
using engine::Component;
using engine::Ref;
using engine::SceneObject;

class Handles : public testing_support::EngineFixture {
  protected:
    ~Handles() override { engine.reset(); }
    Journal journal;
};

struct Route {
    const char* name;
};
class HandleRoutes : public Handles, public ::testing::WithParamInterface<Route> {};

TEST_P(HandleRoutes, TurnNullOnceTheTargetIsGone) {
    const std::string route = GetParam().name;
    engine->RegisterScene("Other", [](engine::Scene&) {});
    auto* parent = SceneObject::Create("parent");
    auto* child = SceneObject::Create("child", parent);
    Probe* probe = child->AddComponent<Probe>("P", journal);
    Ref<SceneObject> parentRef(parent), childRef(child);
    Ref<Probe> probeRef(probe);
    Ref<Component> asComponent = probeRef;  // converted handles follow the same target
    Step();

    if (route == "DestroyComponent") Component::Destroy(probe);
    if (route == "DestroyObject") SceneObject::Destroy(child);
    if (route == "DestroyParent") SceneObject::Destroy(parent);
    if (route == "LoadScene") engine->LoadSceneAsync("Other");
    if (route != "LoadScene") {
        EXPECT_TRUE(probeRef) << "still there until the end of the frame";
    }
    Step(2);
    EXPECT_FALSE(probeRef);
    EXPECT_FALSE(asComponent);
    EXPECT_EQ(probeRef.Get(), nullptr);
    EXPECT_TRUE(probeRef == nullptr);
    EXPECT_EQ(static_cast<bool>(childRef), route == "DestroyComponent");
    EXPECT_EQ(static_cast<bool>(parentRef), route == "DestroyComponent" || route == "DestroyObject");
}

INSTANTIATE_TEST_SUITE_P(Routes, HandleRoutes,
                         ::testing::Values(Route{"DestroyComponent"}, Route{"DestroyObject"},
                                           Route{"DestroyParent"}, Route{"LoadScene"}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(Handles, NullInsideTheTargetsOwnLastCallbacksOnlyAfterwards) {
    auto* o = SceneObject::Create("o");
    Ref<SceneObject> self(o);
    bool aliveInOnDestroy = false;
    o->AddComponent<Probe>("P", journal)->onDestroy = [&](Probe&) {
        aliveInOnDestroy = static_cast<bool>(self);
    };
    SceneObject::Destroy(o);
    Step();
    EXPECT_TRUE(aliveInOnDestroy) << "OnDestroy may still use its object";
    EXPECT_FALSE(self);
}

TEST_F(Handles, EmptyAndResetHandles) {
    Ref<SceneObject> empty;
    EXPECT_FALSE(empty);
    Ref<SceneObject> fromNull(nullptr);
    EXPECT_TRUE(empty == fromNull);
    auto* o = SceneObject::Create("o");
    Ref<SceneObject> r(o);
    EXPECT_EQ(r.Get(), o);
    EXPECT_EQ(&*r, o);
    r.Reset();
    EXPECT_FALSE(r);
}

TEST_F(Handles, SurvivingObjectsKeepTheirHandlesAcrossLoads) {
    engine->RegisterScene("Other", [](engine::Scene&) {});
    auto* keeper = SceneObject::Create("keeper");
    keeper->DontDestroyOnLoad();
    auto* kept = keeper->AddComponent<engine::SpriteRenderer>();
    Ref<engine::SpriteRenderer> keptRef(kept);
    engine->LoadSceneNow("Other");
    Step();
    EXPECT_EQ(keptRef.Get(), kept);
}

}  // namespace
}  // namespace core_tests
