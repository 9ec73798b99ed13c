#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/game/level/activation/ActivationRig.h"

namespace {
using namespace engine;
using activation_test::ActivationRig;

constexpr Vec2 IN_VIEW{0, 0};
constexpr Vec2 OUT_OF_VIEW{15, 12};

class ItemActivationTest : public ActivationRig {
  protected:
    // A new engine and rig for the next row of a table.
    void Fresh() {
        TearDown();
        engine.reset();
        engine = std::make_unique<Engine>(platform);
        SetUp();
    }
};

TEST_F(ItemActivationTest, FirstBunchRespectsBothLimits) {
    struct Case {
        int cells, perCell, maxOnField, maxAtSegment, expected;
    };
    const Case cases[] = {
        {8, 3, 5, 2, 5},   // the field limit bites
        {2, 3, 5, 2, 4},   // the per-cell limit bites
        {3, 3, 20, 3, 9},  // everything fits
        {4, 1, 5, 2, 4},   // single-object cells
        {3, 3, 0, 2, 0},   // no room at all
    };
    bool first = true;
    for (const Case& c : cases) {
        if (!first) Fresh();
        first = false;
        std::vector<std::vector<Vec2>> cells(static_cast<std::size_t>(c.cells), Repeat(IN_VIEW, c.perCell));
        MakeCells(cells);
        StartLevel(c.maxOnField, c.maxAtSegment);
        auto field = OnField();
        EXPECT_EQ(static_cast<int>(field.size()), c.expected) << c.cells << "x" << c.perCell;
        for (std::size_t k = 0; k < map.ActiveSegments.size(); ++k)
            EXPECT_LE(ActiveInCell(k), c.maxAtSegment);
        // Everything else is hidden.
        int shown = 0;
        for (auto* o : map.PickableObjects) shown += o->gameObject().activeSelf();
        EXPECT_EQ(shown, c.expected);
    }
}

TEST_F(ItemActivationTest, ReplacementComesFromOutOfView) {
    // Cell 0 on screen, cells 1 and 2 off screen.
    MakeCells({Repeat(IN_VIEW, 3), Repeat(OUT_OF_VIEW, 3), Repeat(OUT_OF_VIEW, 3)});
    StartLevel(2, 2);
    ASSERT_EQ(OnField().size(), 2u);
    for (int pick = 0; pick < 4; ++pick) {
        auto before = OnField();
        before.front()->OnTouched();
        auto after = OnField();
        ASSERT_EQ(after.size(), 2u) << pick;
        for (auto* o : after) {
            if (std::find(before.begin(), before.end(), o) == before.end()) {
                EXPECT_FALSE(InView(o)) << pick;
            }
        }
    }
}

TEST_F(ItemActivationTest, NoReplacementWhileEveryCandidateIsInViewAndOthersRemain) {
    MakeCells({Repeat(IN_VIEW, 4), Repeat(IN_VIEW, 4)});
    StartLevel(2, 1);
    ASSERT_EQ(OnField().size(), 2u);
    OnField().front()->OnTouched();
    EXPECT_EQ(OnField().size(), 1u);
    EXPECT_FALSE(activation->IsRetryPending());
    StepSeconds(2);
    EXPECT_EQ(OnField().size(), 1u);
    // The camera looks away; the next pick brings two back (the field has room for two).
    camera->transform().SetPosition({100, 100, 0});
    OnField().front()->OnTouched();
    EXPECT_EQ(OnField().size(), 2u);
}

TEST_F(ItemActivationTest, EmptyFieldWithEverythingInViewRetriesOneSecondLaterInView) {
    MakeCells({Repeat(IN_VIEW, 3)});
    StartLevel(1, 1);
    ASSERT_EQ(OnField().size(), 1u);
    OnField().front()->OnTouched();
    EXPECT_TRUE(OnField().empty());
    EXPECT_TRUE(activation->IsRetryPending());
    StepSeconds(0.9f);
    EXPECT_TRUE(OnField().empty());
    StepSeconds(0.2f);
    ASSERT_EQ(OnField().size(), 1u);
    EXPECT_TRUE(InView(OnField().front()));
    EXPECT_FALSE(activation->IsRetryPending());
}

TEST_F(ItemActivationTest, OnlyOneRetryIsEverPendingAndDisposeCancelsIt) {
    MakeCells({Repeat(IN_VIEW, 3)});
    StartLevel(1, 1);
    OnField().front()->OnTouched();
    ASSERT_TRUE(activation->IsRetryPending());
    StepSeconds(0.5f);
    activation->Activate();  // a second check restarts the wait
    EXPECT_EQ(activation->RetriesStarted(), 2);
    StepSeconds(0.6f);  // past the first retry's second
    EXPECT_TRUE(OnField().empty());
    StepSeconds(0.5f);
    EXPECT_EQ(OnField().size(), 1u);

    OnField().front()->OnTouched();
    ASSERT_TRUE(activation->IsRetryPending());
    activation->Dispose();
    StepSeconds(2);
    EXPECT_TRUE(OnField().empty());
    EXPECT_FALSE(activation->IsRetryPending());
}

TEST_F(ItemActivationTest, LastObjectOfTheLevelPlacesNothingAndStartsNoRetry) {
    MakeCells({Repeat(IN_VIEW, 2)});
    StartLevel(2, 2);
    auto field = OnField();
    ASSERT_EQ(field.size(), 2u);
    field[0]->OnTouched();
    field[1]->OnTouched();
    EXPECT_EQ(completion.completed, 1);
    EXPECT_FALSE(activation->IsRetryPending());
    EXPECT_EQ(activation->RetriesStarted(), 0);
}

TEST_F(ItemActivationTest, SavedObjectsAreNeverPlaced) {
    MakeCells({Repeat(OUT_OF_VIEW, 3)});
    saver->Save().CollectableDatas = {"obj0", "obj2"};
    StartLevel(5, 5);
    auto field = OnField();
    ASSERT_EQ(field.size(), 1u);
    EXPECT_EQ(field[0]->Id(), "obj1");
    EXPECT_EQ(registry->CollectedCount(), 2);
}

TEST_F(ItemActivationTest, ObjectOutsideEveryActiveCellCanBeCollectedWithoutHarm) {
    // Cell 1 is switched off by its inactive first object; its second object stays in the level.
    MakeCells({Repeat(OUT_OF_VIEW, 2), Repeat(IN_VIEW, 2)});
    auto& off = *creator->SegmentedObjects[1];
    off.List[0]->gameObject().SetActive(false);
    game::CollectableObject* stray = off.List[1].Get();
    StartLevel(5, 5);
    ASSERT_EQ(map.ActiveSegments.size(), 1u);
    EXPECT_EQ(registry->TotalCount(), 3);
    EXPECT_TRUE(stray->gameObject().activeSelf());  // never hidden by activation
    int collectedEvents = 0;
    auto collectedWatch =
        registry->OnObjectCollected.Subscribe([&](game::CollectableObject*) { ++collectedEvents; });
    stray->OnTouched();             // a booster
    EXPECT_EQ(collectedEvents, 1);  // listeners after activation still ran
    EXPECT_EQ(registry->CollectedCount(), 1);
    EXPECT_EQ(ActiveInCell(0), 2);
}

TEST_F(ItemActivationTest, BoosterPlacedObjectStillLowersItsCellCount) {
    MakeCells({Repeat(OUT_OF_VIEW, 4)});
    StartLevel(5, 2);
    ASSERT_EQ(ActiveInCell(0), 2);
    game::CollectableObject* hidden = nullptr;
    for (auto& r : map.ActiveSegments[0]->List)
        if (!r->gameObject().activeSelf()) hidden = r.Get();
    ASSERT_NE(hidden, nullptr);
    // A booster shows and collects an object this cell never placed.
    hidden->gameObject().SetActive(true);
    hidden->OnTouched();
    EXPECT_EQ(ActiveInCell(0), 2);    // 2 - 1 for the booster's pick, + 1 for the replacement
    EXPECT_EQ(OnField().size(), 3u);  // the cell now holds one more than its limit on the field
}

// A cell with fewer objects left than MinCountSegment stays a candidate while some of them are not on
// the field: a threshold above every cell's count places exactly what the threshold 1 places, and the
// level still runs to its end.
TEST_F(ItemActivationTest, CellsBelowTheMinimumCountStayCandidatesWhileTheyHaveObjectsOffTheField) {
    auto play = [&](float minCountSegment) {
        Fresh();
        MakeCells(
            {Repeat(OUT_OF_VIEW, 1), Repeat(OUT_OF_VIEW, 2), Repeat(OUT_OF_VIEW, 3), Repeat(OUT_OF_VIEW, 4)});
        map.CollectActiveObjects();
        registry = std::make_unique<game::CollectableObjectsList>(&completion);
        auto settings = std::make_shared<game::LevelCollectables>();
        registry->Initialize(map.PickableObjects, settings);
        activation = std::make_unique<game::ItemActivation>(registry.get());
        activation->Initialize(3, minCountSegment, 2, map.ActiveSegments, settings);
        std::vector<std::string> placed;
        for (int pick = 0; pick < 20 && !OnField().empty(); ++pick) {
            for (auto* o : OnField()) placed.push_back(o->Id());
            for (std::size_t k = 0; k < map.ActiveSegments.size(); ++k) EXPECT_LE(ActiveInCell(k), 2);
            OnField().front()->OnTouched();
        }
        EXPECT_EQ(completion.completed, 1) << "threshold " << minCountSegment;
        return placed;
    };
    const std::vector<std::string> reference = play(1);
    for (float threshold : {2.5f, 4.0f, 10.0f}) EXPECT_EQ(play(threshold), reference) << threshold;
}

TEST_F(ItemActivationTest, SameSeedSamePlacement) {
    auto run = [&](std::uint64_t seed) {
        Fresh();
        game::Random::SeedGame(seed);
        std::vector<std::vector<Vec2>> cells(6, Repeat(OUT_OF_VIEW, 4));
        MakeCells(cells);
        StartLevel(5, 2);
        std::vector<std::string> ids;
        for (int i = 0; i < 6; ++i) {
            auto field = OnField();
            for (auto* o : field) ids.push_back(o->Id());
            field.front()->OnTouched();
        }
        return ids;
    };
    auto a = run(7), b = run(7), c = run(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ItemActivationTest, GatheringSkipsSwitchedOffCellsAndExcludedObjectsAndPlacesCentres) {
    creator->Size = {2, 2};
    for (int i = 0; i < 4; ++i) {
        auto cell = std::make_shared<game::Segment>();
        for (int k = 0; k < 2; ++k)
            cell->List.emplace_back(MakeObject(OUT_OF_VIEW, "c" + std::to_string(i * 2 + k)));
        creator->SegmentedObjects.push_back(cell);
    }
    creator->SegmentedObjects[1]->List[0]->gameObject().SetActive(false);  // cell 1 off
    creator->SegmentedObjects[2]->List[1]->_addToObjectsList = false;
    auto* back = root->FindInChildren("Background");
    back->transform().SetPosition({10, 5, 0});
    back->GetComponent<BoxCollider2D>()->offset = {1, -1};
    map.CollectActiveObjects();
    ASSERT_EQ(map.ActiveSegments.size(), 3u);
    EXPECT_EQ(map.ActiveSegments[1], creator->SegmentedObjects[2]);
    std::vector<std::string> ids;
    for (auto* o : map.PickableObjects) ids.push_back(o->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"c0", "c1", "c3", "c4", "c6", "c7"}));
    // Index = row + column x rows; 40 x 30 centred on (11, 4): left -9, top 19, cells 20 x 15.
    EXPECT_EQ(creator->SegmentedObjects[0]->Position, (Vec3{1, 11.5f, 0}));   // column 0, row 0
    EXPECT_EQ(creator->SegmentedObjects[1]->Position, (Vec3{1, -3.5f, 0}));   // column 0, row 1
    EXPECT_EQ(creator->SegmentedObjects[2]->Position, (Vec3{21, 11.5f, 0}));  // column 1, row 0
    EXPECT_EQ(creator->SegmentedObjects[3]->Position, (Vec3{21, -3.5f, 0}));
}

}  // namespace

namespace {
using namespace engine;

TEST_F(ActivationRig, MapWithoutAGridRegistersItsActiveObjectsAndLeavesThemAsTheyAre) {
    SceneObject::Destroy(root);
    Step();
    auto* loose = SceneObject::Create("Loose");
    root = loose;
    auto* a = MakeObject({0, 0}, "a");
    auto* b = MakeObject({1, 0}, "b");
    auto* c = MakeObject({2, 0}, "c");
    c->_addToObjectsList = false;
    b->gameObject().SetActive(false);
    StartLevel(1, 1);
    ASSERT_EQ(map.PickableObjects.size(), 1u);
    EXPECT_EQ(map.PickableObjects[0], a);
    EXPECT_TRUE(map.ActiveSegments.empty());
    EXPECT_TRUE(a->gameObject().activeSelf());  // not hidden: no cell owns it
    EXPECT_EQ(registry->TotalCount(), 1);
}

}  // namespace
