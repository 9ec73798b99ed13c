#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/level/items/CollectableObjectsList.h"
#include "tests/game/level/LevelTestSupport.h"

using namespace level_test;
using game::CollectableObject;
using game::CollectableObjectsList;

namespace {

class RegistryTest : public LevelFixture {
  protected:
    void SetUp() override {
        LevelFixture::SetUp();
        engine::DiContainer::CreateSceneContext(engine->ActiveScene());  // objects get the save store
        registry = std::make_unique<CollectableObjectsList>(&completion);
    }
    void TearDown() override {
        registry.reset();
        LevelFixture::TearDown();
    }
    void Register(const std::vector<CollectableObject*>& objects) {
        registry->Initialize(objects, std::make_shared<game::LevelCollectables>());
    }

    RecordingCompletion completion;
    std::unique_ptr<CollectableObjectsList> registry;
};

// Kinds are keyed by icon name, for registration and for every lookup, so a second icon asset of the
// same name counts under its kind and the level can still finish.
TEST_F(RegistryTest, SecondIconAssetOfTheSameNameIsOneKindAndBothPicksCount) {
    auto iconA1 = MakeIcon("cup");
    auto iconA2 = MakeIcon("cup");  // another asset, same name
    auto* a = MakeObject("a", MakeKind("Cup", iconA1));
    auto* b = MakeObject("b", MakeKind("Cup again", iconA2));
    auto* c = MakeObject("c", MakeKind("Key"));
    Register({a, b, c});

    ASSERT_EQ(registry->ItemsList().size(), 2u);
    EXPECT_EQ(registry->ItemsList()[0].Icon, iconA1);
    EXPECT_EQ(registry->ItemsList()[0].Data->TargetCount, 2);
    EXPECT_EQ(registry->ItemsList()[1].Data->TargetCount, 1);
    EXPECT_EQ(registry->GetItemData(b), registry->ItemsList()[0].Data.get());
    EXPECT_EQ(registry->GetItemData(iconA2), registry->ItemsList()[0].Data.get());

    int kindCompleted = 0;
    auto kindWatch = registry->ItemsList()[0].Data->OnItemsCollected.Subscribe([&] { ++kindCompleted; });
    b->OnTouched();
    a->OnTouched();
    EXPECT_EQ(registry->ItemsList()[0].Data->CollectedCount(), 2);
    EXPECT_EQ(kindCompleted, 1);
    c->OnTouched();
    EXPECT_EQ(registry->CollectedCount(), 3);
    EXPECT_EQ(completion.completions, 1);
    EXPECT_TRUE(log.Errors().empty());
}

// The same rule for objects already saved: a saved object with the second asset fills its kind.
TEST_F(RegistryTest, SavedObjectWithSecondIconAssetCountsUnderItsKind) {
    SavedIds() = {"b"};
    auto* a = MakeObject("a", MakeKind("Cup", MakeIcon("cup")));
    auto* b = MakeObject("b", MakeKind("Cup", MakeIcon("cup")));
    Register({a, b});
    ASSERT_EQ(registry->ItemsList().size(), 1u);
    EXPECT_EQ(registry->ItemsList()[0].Data->CollectedCount(), 1);
    a->OnTouched();
    EXPECT_EQ(completion.completions, 1);
}

TEST_F(RegistryTest, LastPickRaisesEverythingInOrderAndCompletesOnce) {
    auto kind = MakeKind("Cup");
    auto* a = MakeObject("a", kind);
    auto* b = MakeObject("b", kind);
    Register({a, b});
    registry->CurrentActive = {a, b};

    std::vector<std::string> order;
    auto* data = registry->GetItemData(b);
    auto countWatch = data->OnCountChanged.Subscribe(
        [&](int c, int t) { order.push_back("count " + std::to_string(c) + "/" + std::to_string(t)); });
    auto kindWatch = data->OnItemsCollected.Subscribe([&] { order.push_back("kind complete"); });
    auto allWatch = registry->OnAllObjectsCollected.Subscribe([&] { order.push_back("all collected"); });
    auto collectedWatch = registry->OnObjectCollected.Subscribe([&](CollectableObject* o) {
        order.push_back("collected " + o->Id() + (o->IsPicked() ? " picked" : ""));
    });
    auto objectsWatch = registry->OnObjectsCountChanged.Subscribe(
        [&] { order.push_back("objects " + std::to_string(registry->CollectedCount())); });
    completion.onComplete = [&] { order.push_back("complete level"); };
    auto pickWatch = b->OnPicked.Subscribe([&](CollectableObject*) { order.push_back("picked b"); });

    a->OnTouched();
    EXPECT_EQ(registry->CurrentActive.size(), 1u);
    order.clear();
    b->OnTouched();
    // The registry's own kind handler was subscribed at registration, before this test's.
    std::vector<std::string> expected = {"count 2/2", "all collected",  "kind complete", "collected b picked",
                                         "objects 2", "complete level", "picked b"};
    EXPECT_EQ(order, expected);
    EXPECT_TRUE(registry->CurrentActive.empty());
    EXPECT_FLOAT_EQ(registry->CollectedPercent(), 1.0f);

    // A second OnTouched() in the same frame (a tap and a booster) does nothing.
    order.clear();
    b->OnTouched();
    a->OnTouched();
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(completion.completions, 1);
}

TEST_F(RegistryTest, SavedObjectsStartCollectedAndSilent) {
    SavedIds() = {"a1", "a2", "b1"};
    auto kindA = MakeKind("A");
    auto kindB = MakeKind("B");
    auto* a1 = MakeObject("a1", kindA);
    auto* a2 = MakeObject("a2", kindA);
    auto* b1 = MakeObject("b1", kindB);
    auto* b2 = MakeObject("b2", kindB);
    int countChanges = 0;
    auto countWatch = registry->OnObjectsCountChanged.Subscribe([&] { ++countChanges; });
    int pickedA = 0;
    auto pickWatch = a1->OnPicked.Subscribe([&](CollectableObject*) { ++pickedA; });
    Register({a1, a2, b1, b2});

    EXPECT_EQ(countChanges, 1);  // registration reports once
    EXPECT_EQ(registry->TotalCount(), 4);
    EXPECT_EQ(registry->CollectedCount(), 3);
    EXPECT_TRUE(a1->IsPicked());
    EXPECT_FALSE(a1->gameObject().activeSelf());
    EXPECT_TRUE(b2->gameObject().activeSelf());
    EXPECT_EQ(registry->GetItemData(a1)->CollectedCount(), 2);
    EXPECT_TRUE(registry->GetItemData(a1)->IsTargetCountAchieved());
    EXPECT_FALSE(registry->GetItemData(a1)->IsFinished());  // complete in the save: never announced

    int kindADone = 0, all = 0;
    auto kindWatch = registry->GetItemData(a1)->OnItemsCollected.Subscribe([&] { ++kindADone; });
    auto allWatch = registry->OnAllObjectsCollected.Subscribe([&] { ++all; });
    a1->OnTouched();  // already picked
    b2->OnTouched();
    EXPECT_EQ(pickedA, 0);
    EXPECT_EQ(kindADone, 0);
    EXPECT_EQ(all, 1);
    EXPECT_EQ(completion.completions, 1);
}

TEST_F(RegistryTest, EmptyLevelNeverCompletesByItself) {
    int countChanges = 0;
    auto countWatch = registry->OnObjectsCountChanged.Subscribe([&] { ++countChanges; });
    Register({});
    EXPECT_EQ(registry->TotalCount(), 0);
    EXPECT_EQ(registry->CollectedPercent(), 0.0f);
    EXPECT_EQ(countChanges, 1);
    Step(3);
    EXPECT_EQ(completion.completions, 0);
}

TEST_F(RegistryTest, ContentFaultsAreLoggedAndTheLevelStillPlays) {
    auto kind = MakeKind("Cup");
    auto* noConfig = MakeObject("x", nullptr);
    auto* blank = MakeObject("  ", kind);
    auto* twin1 = MakeObject("twin", kind);
    auto* twin2 = MakeObject("twin", kind);
    Register({noConfig, blank, twin1, twin2});

    EXPECT_EQ(log.CountErrors("Item x has null config!"), 1);
    EXPECT_EQ(registry->TotalCount(), 3);  // the object without a kind is left out
    EXPECT_EQ(log.CountErrors("EMPTY ID AT Item   "), 1);
#ifdef HOG_DEVELOPMENT_BUILD
    EXPECT_EQ(log.CountErrors("Repeat ID at objects Item twin and Item twin"), 2);
#endif
    EXPECT_EQ(registry->GetItemData(noConfig), nullptr);
    blank->OnTouched();
    twin1->OnTouched();
    twin2->OnTouched();
    EXPECT_EQ(completion.completions, 1);
}

TEST_F(RegistryTest, DisposeUnsubscribesFromObjectsThatStillExist) {
    auto kind = MakeKind("Cup");
    auto* a = MakeObject("a", kind);
    auto* b = MakeObject("b", kind);
    Register({a, b});
    engine::SceneObject::Destroy(&b->gameObject());
    Step();  // b is really gone
    registry->Dispose();
    a->OnTouched();
    EXPECT_EQ(registry->CollectedCount(), 0);
    EXPECT_EQ(a->OnPicked.Count(), 0u);
}

}  // namespace
