// The bot's stuck rule counts every frame: busy fingers are no progress.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "game/bot/AutoPlayer.h"
#include "game/camera/CameraDragHandler.h"
#include "game/level/flow/LevelCompletionHandler.h"
#include "game/level/items/CollectableObject.h"
#include "game/level/items/CollectableObjectsList.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Optional;

// A level whose one object lies far off screen and whose camera cannot pan (its drag handler has no
// touch input): the bot drags towards the object again and again and never gets there.
class AutoPlayerStuck : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        auto* camObject = engine::SceneObject::Create("Main Camera");
        auto* camera = camObject->AddComponent<engine::Camera>();
        camera->orthographicSize = 10;
        auto* drag = camObject->AddComponent<game::CameraDragHandler>();
        drag->Construct(Optional<engine::Camera>(camera), {}, {}, {}, {});

        auto* far = engine::SceneObject::Create("Far Object");
        far->transform().SetPosition({500, 0, 0});
        far->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
        auto icon = std::make_shared<engine::Sprite>();
        icon->name = "Kind";
        auto* object = far->AddComponent<game::CollectableObject>();
        object->Config = std::make_shared<game::CollectableContent>(game::CollectableContent{icon, "Kind"});
        object->id = "far";
        list.CurrentActive.emplace_back(object);

        auto& context = engine::DiContainer::CreateSceneContext(engine->ActiveScene());
        context.Bind<game::CollectableObjectsList>().FromInstance(list);
        context.Bind<game::ILevelCompletionHandler>().FromInstance(completion);
        context.Bind<game::CameraDragHandler>().FromInstance(*drag);
    }

    game::LevelCompletionHandler completion;
    game::CollectableObjectsList list{&completion};
};

TEST_F(AutoPlayerStuck, ABotThatDragsForEverGivesUpAfterItsStuckFrames) {
    constexpr int STUCK = 120;
    engine::LogCapture log;
    auto* holder = engine->PersistentScene().CreateObject("Auto Player");
    holder->AddComponent<game::AutoPlayer>(platform, 1, game::AdsMode::Watch, STUCK);

    int frames = 0, touchingFrames = 0;
    // Long enough for a bot that counts only the frames between its gestures to reach the limit.
    while (!engine->QuitRequested() && frames < 40 * STUCK) {
        Step();
        ++frames;
        if (!engine->touches().touches().empty()) ++touchingFrames;
    }
    ASSERT_TRUE(engine->QuitRequested()) << "the bot never gave up";
    EXPECT_EQ(engine->ExitCode(), 1);
    EXPECT_EQ(log.CountErrors("Autoplay is stuck"), 1);
    // It was dragging most of the time, and those frames counted: it quit one frame after the limit.
    EXPECT_GT(touchingFrames, STUCK / 2);
    EXPECT_EQ(frames, STUCK + 1);
}

}  // namespace
