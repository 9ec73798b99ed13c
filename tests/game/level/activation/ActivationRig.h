#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/level/activation/GameMapCollectables.h"
#include "game/level/activation/ItemActivation.h"
#include "game/level/activation/SegmentsCreator.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/level/items/CollectableObject.h"
#include "game/level/items/CollectableObjectsList.h"
#include "game/save/GameSaver.h"
#include "game/support/Random.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SaveSupport.h"

namespace activation_test {

class FakeCompletion : public game::ILevelCompletionHandler {
  public:
    bool IsFinished() const override { return completed > 0; }
    bool IsSuccessed() const override { return completed > 0; }
    void CompleteLevel() override { ++completed; }
    void CompleteStage() override {}
    void FailLevel() override {}
    int completed = 0;
};

// A map root with a 40 x 30 background and a grid of cells, each holding hidden objects; the main camera
// at the origin with size 10 on a 720 x 1280 screen, so it sees x in -5.6..5.6 and y in -10..10.
// Objects are made at positions the test gives: "in view" near the origin, "out of view" far away.
class ActivationRig : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "hog-activation-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        previous_ = engine::Paths::DataDir();
        engine::Paths::SetDataDir(dir_);
        saver = testing_support::BindPlainSaver(dir_);
        engine::DiContainer::CreateSceneContext(engine->ActiveScene());  // objects get the save store
        game::Random::SeedGame(1234);
        map = game::GameMapCollectables{};
        completion.completed = 0;
        auto* cam = engine::SceneObject::Create("Main Camera");
        camera = cam->AddComponent<engine::Camera>();
        camera->orthographicSize = 10;
        root = engine::SceneObject::Create("Map");
        creator = root->AddComponent<game::SegmentsCreator>();
        auto* back = engine::SceneObject::Create("Background", root);
        back->AddComponent<engine::BoxCollider2D>()->size = {40, 30};
        icon = std::make_shared<engine::Sprite>();
        icon->name = "Kind";
        config = std::make_shared<game::CollectableContent>(game::CollectableContent{icon, "Kind"});
    }
    void TearDown() override {
        activation.reset();
        registry.reset();
        engine::Paths::SetDataDir(previous_);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    game::CollectableObject* MakeObject(engine::Vec2 at, const std::string& name) {
        auto* o = engine::SceneObject::Create(name, root);
        o->transform().SetPosition({at.x, at.y, 0});
        auto* c = o->AddComponent<game::CollectableObject>();
        c->Config = config;
        c->id = name;
        return c;
    }
    // One cell per entry, each with objects at the given positions; the grid is one column.
    void MakeCells(const std::vector<std::vector<engine::Vec2>>& cells) {
        creator->Size = {1, static_cast<int>(cells.size())};
        creator->SegmentedObjects.clear();
        int n = 0;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            auto cell = std::make_shared<game::Segment>();
            for (auto at : cells[i]) cell->List.emplace_back(MakeObject(at, "obj" + std::to_string(n++)));
            creator->SegmentedObjects.push_back(cell);
        }
    }
    static std::vector<engine::Vec2> Repeat(engine::Vec2 at, int count) {
        return std::vector<engine::Vec2>(static_cast<std::size_t>(count), at);
    }

    // Gathering, registration, activation, as the level start does them.
    void StartLevel(int maxOnField, int maxAtSegment, int minCountSegment = 1) {
        map.CollectActiveObjects();
        registry = std::make_unique<game::CollectableObjectsList>(&completion);
        auto settings = std::make_shared<game::LevelCollectables>();
        settings->MaxCountOnField = maxOnField;
        settings->MaxCountAtSegment = maxAtSegment;
        settings->MinCountSegment = minCountSegment;
        registry->Initialize(map.PickableObjects, settings);
        activation = std::make_unique<game::ItemActivation>(registry.get());
        activation->Initialize(maxOnField, static_cast<float>(minCountSegment), maxAtSegment,
                               map.ActiveSegments, settings);
    }

    std::vector<game::CollectableObject*> OnField() const {
        std::vector<game::CollectableObject*> out;
        for (auto& r : registry->CurrentActive)
            if (r && r->gameObject().activeSelf()) out.push_back(r.Get());
        return out;
    }
    int ActiveInCell(std::size_t cell) const { return map.ActiveSegments.at(cell)->ActiveCount; }
    bool InView(const game::CollectableObject* o) const { return activation->IsInView(*o); }

    engine::Camera* camera = nullptr;
    engine::SceneObject* root = nullptr;
    game::SegmentsCreator* creator = nullptr;
    std::shared_ptr<engine::Sprite> icon;
    game::CollectableContentPtr config;
    FakeCompletion completion;
    game::GameMapCollectables map;
    std::unique_ptr<game::CollectableObjectsList> registry;
    std::unique_ptr<game::ItemActivation> activation;
    std::unique_ptr<game::GameSaver> saver;

  private:
    std::filesystem::path dir_, previous_;
};

}  // namespace activation_test
