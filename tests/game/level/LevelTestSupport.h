#pragma once
// Shared by the level tests: a headless engine with its own data directory and a fresh save, the
// scripted analytics backend, and hidden objects built from code.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/level/items/CollectableObject.h"
#include "game/level/items/InteractiveObject.h"
#include "game/save/GameSaver.h"
#include "game/sdk/ScriptedAnalyticsManager.h"
#include "game/sdk/VelmoraSDK.h"
#include "game/ui/windows/IWindowsController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/SaveSupport.h"

namespace level_test {

namespace fs = std::filesystem;

// An icon asset: `pixels` square at 100 pixels per unit.
inline engine::SpritePtr MakeIcon(const std::string& name, float pixels = 100) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    sprite->texture =
        std::make_shared<engine::Texture>(static_cast<int>(pixels), static_cast<int>(pixels), name);
    sprite->rect = {0, 0, pixels, pixels};
    return sprite;
}

inline game::CollectableContentPtr MakeKind(const std::string& name, engine::SpritePtr icon = nullptr) {
    auto kind = std::make_shared<game::CollectableContent>();
    kind->Icon = icon ? icon : MakeIcon(name);
    kind->Name = name;
    return kind;
}

// A hidden object as the level builder makes one: picture, box collider, InteractiveObject,
// CollectableObject.
inline game::CollectableObject* MakeObject(const std::string& id, const game::CollectableContentPtr& kind,
                                           engine::Vec3 position = {},
                                           engine::SceneObject* parent = nullptr) {
    engine::SceneObject* go = engine::SceneObject::Create("Item " + id, parent);
    go->transform().SetPosition(position);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = kind ? kind->Icon : nullptr;
    renderer->sortingOrder = 5;
    auto* box = go->AddComponent<engine::BoxCollider2D>();
    box->size = {1, 1};
    go->AddComponent<game::InteractiveObject>();
    auto* obj = go->AddComponent<game::CollectableObject>();
    obj->Config = kind;
    obj->id = id;
    return obj;
}

// Records the completion calls of the registry.
class RecordingCompletion : public game::ILevelCompletionHandler {
  public:
    bool IsFinished() const override { return completions > 0; }
    bool IsSuccessed() const override { return completions > 0; }
    void CompleteLevel() override {
        ++completions;
        if (onComplete) onComplete();
    }
    void CompleteStage() override {}
    void FailLevel() override {}

    int completions = 0;
    std::function<void()> onComplete;
};

// Windows controller double: records each window asked for and the game time of the request.
class RecordingWindows : public game::IWindowsController {
  public:
    struct Request {
        const game::WindowData* data;
        float time;
    };
    game::Window* OpenWindow(const game::WindowData* data) override {
        requests.push_back({data, engine::Time::time()});
        return nullptr;
    }
    void CloseWindow(const game::WindowData*) override {}
    void CloseWindows(const std::vector<const game::WindowData*>*) override {}
    game::Window* GetWindowInstance(const game::WindowData*) override { return nullptr; }
    void AddActionAfterWindowOpen(const game::WindowData*, game::WindowActionPtr) override {}
    void RemoveActionAfterWindowOpen(const game::WindowData*, const game::WindowActionPtr&) override {}

    std::vector<Request> requests;
};

// Engine, temporary data directory, a fresh save store bound in the app container, scripted analytics,
// captured log. Components made straight in the active scene are injected only once a test gives the
// scene a context (engine::DiContainer::CreateSceneContext).
class LevelFixture : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hog-level-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        previousData_ = engine::Paths::DataDir();
        engine::Paths::SetDataDir(root_);
        saver = testing_support::BindPlainSaver(root_);
        analytics = std::make_shared<game::ScriptedAnalyticsManager>();
        game::VelmoraSDK::SetManagers(nullptr, analytics, nullptr);
    }
    void TearDown() override {
        game::VelmoraSDK::UseLocalSubstitute();
        engine::Paths::SetDataDir(previousData_);
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // A camera at the origin showing 10 world units of height.
    engine::Camera* MakeCamera() {
        engine::SceneObject* go = engine::SceneObject::Create("Main Camera");
        go->transform().SetPosition({0, 0, -10});
        return go->AddComponent<engine::Camera>();
    }

    // A tap on the object's screen position through the engine's press path.
    void TapObject(const game::CollectableObject* obj) {
        engine::Vec3 screen = engine::Camera::main()->WorldToScreenPoint(obj->transform().position());
        Tap({screen.x, screen.y});
    }

    std::vector<std::string>& SavedIds() { return saver->Save().CollectableDatas; }
    // What a new start would read from the save file.
    game::SaveGame OnDisc() const { return testing_support::MakePlainSaver(root_)->Save(); }
    // A new start: a new store reads the file and takes the old one's place in the app container.
    // The old store stays alive until the test ends, for whatever still points at it.
    void ReopenSaver() {
        retired_.push_back(std::move(saver));
        saver = testing_support::BindPlainSaver(root_);
    }

    std::unique_ptr<game::GameSaver> saver;
    std::vector<std::unique_ptr<game::GameSaver>> retired_;
    std::shared_ptr<game::ScriptedAnalyticsManager> analytics;
    engine::LogCapture log;
    fs::path root_, previousData_;
};

}  // namespace level_test
