#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/di/DiContainer.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/support/pool/ObjectPool.h"
#include "game/support/pool/ObjectPoolInstaller.h"
#include "game/support/pool/ObjectReturnerAtPool.h"
#include "game/support/pool/PoolableObjectInfo.h"
#include "tests/support/EngineFixture.h"

using namespace game;

namespace {

struct Greeting {
    int value = 7;
};

// Records where its object was and whether it had been injected when it became active.
class Probe : public engine::Component, public engine::Injectable<Probe> {
  public:
    HOG_CLONEABLE(Probe)
    void Construct(engine::Optional<Greeting> greeting) { injected = greeting.get() != nullptr; }
    void OnEnable() override {
        enabledAt.push_back(transform().position());
        injectedWhenEnabled = injected;
    }
    bool injected = false;
    bool injectedWhenEnabled = false;
    std::vector<engine::Vec3> enabledAt;
};

class ObjectPoolTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        context = &engine::DiContainer::CreateSceneContext(engine->ActiveScene(), {&installer});
        context->Bind<Greeting>().AsSingle();
        pool = context->Resolve<IObjectPool>();
        objectTemplate = engine::SceneObject::Create("Bubble");
        objectTemplate->SetActive(false);
        objectTemplate->AddComponent<Probe>();
        data = std::make_shared<PoolableObjectData>(objectTemplate);
        other = std::make_shared<PoolableObjectData>(objectTemplate);
    }

    ObjectPoolInstaller installer;
    engine::DiContainer* context = nullptr;
    IObjectPool* pool = nullptr;
    engine::SceneObject* objectTemplate = nullptr;
    std::shared_ptr<PoolableObjectData> data, other;
};

TEST_F(ObjectPoolTest, ReturnedObjectsComeBackFirstReturnedFirst) {
    engine::SceneObject* a = pool->GetObject(data.get(), true);
    engine::SceneObject* b = pool->GetObject(data.get(), true);
    ASSERT_NE(a, b);
    EXPECT_EQ(a->GetComponent<PoolableObjectInfo>()->Data, data.get());
    pool->ReturnObject(b);
    pool->ReturnObject(a);
    pool->ReturnObject(a);  // twice: queued once
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(pool->GetObject(data.get(), true), b);
    EXPECT_EQ(pool->GetObject(data.get(), true), a);
    engine::SceneObject* fresh = pool->GetObject(data.get(), true);
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    // Another kind has its own queue.
    pool->ReturnObject(fresh);
    EXPECT_NE(pool->GetObject(other.get(), false), fresh);
}

TEST_F(ObjectPoolTest, CopiesAreInjectedAndActivatedOnlyOncePlaced) {
    engine::SceneObject* parent = engine::SceneObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    engine::SceneObject* go =
        pool->GetObject(data.get(), engine::Vec3{1, 2, 0}, false, 90.0f, false, true, parent);
    auto* probe = go->GetComponent<Probe>();
    EXPECT_TRUE(probe->injectedWhenEnabled);
    ASSERT_EQ(probe->enabledAt.size(), 1u);
    EXPECT_FLOAT_EQ(probe->enabledAt[0].x, 11);
    EXPECT_FLOAT_EQ(probe->enabledAt[0].y, 2);
    EXPECT_FLOAT_EQ(go->transform().localRotation(), 90);
    EXPECT_EQ(go->transform().parent(), &parent->transform());

    pool->ReturnObject(go);
    EXPECT_EQ(go->transform().parent(), nullptr);
    go = pool->GetObject(data.get(), engine::Vec3{-3, 4, 0}, true, true);
    ASSERT_EQ(probe->enabledAt.size(), 2u);
    EXPECT_FLOAT_EQ(probe->enabledAt[1].x, -3);
}

TEST_F(ObjectPoolTest, ObjectDestroyedWhileQueuedIsNeverHandedOut) {
    engine::SceneObject* a = pool->GetObject(data.get(), true);
    engine::SceneObject* b = pool->GetObject(data.get(), true);
    pool->ReturnObject(a);
    pool->ReturnObject(b);
    engine::SceneObject::Destroy(a);
    Step();
    EXPECT_EQ(pool->GetObject(data.get(), true), b);
    // Destroyed this very frame (not yet gone) is skipped too.
    pool->ReturnObject(b);
    engine::SceneObject::Destroy(b);
    engine::SceneObject* c = pool->GetObject(data.get(), true);
    EXPECT_NE(c, b);
}

TEST_F(ObjectPoolTest, ObjectsThePoolDidNotMakeAreDetachedNotQueued) {
    engine::SceneObject* parent = engine::SceneObject::Create("Parent");
    engine::SceneObject* stranger = engine::SceneObject::Create("Stranger", parent);
    pool->ReturnObject(stranger);
    EXPECT_FALSE(stranger->activeSelf());
    EXPECT_EQ(stranger->transform().parent(), nullptr);
    EXPECT_NE(pool->GetObject(data.get(), true), stranger);
}

TEST_F(ObjectPoolTest, LifetimeReturnerHandsTheObjectBack) {
    objectTemplate->AddComponent<ObjectReturnerAtPool>()->_lifeTime = 1.0f;
    engine::SceneObject* go = pool->GetObject(data.get(), true);
    StepSeconds(0.9f);
    EXPECT_TRUE(go->activeSelf());
    StepSeconds(0.2f);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(pool->GetObject(data.get(), true), go);

    // Disabled before its time: the pending wait stops.
    go->SetActive(false);
    StepSeconds(1.5f);
    EXPECT_EQ(static_cast<ObjectPool*>(pool)->QueuedCount(data.get()), 0);
}

}  // namespace
