#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/camera/CameraDragHandler.h"
#include "game/camera/CameraOffsetSettings.h"
#include "game/camera/CameraZoomHandler.h"
#include "game/camera/InputHandler.h"
#include "game/camera/MovementArea.h"
#include "tests/support/EngineFixture.h"

namespace camera_test {

// A level's camera set-up on a 720 x 1280 screen: an overlay canvas with the input handler over all of
// it, a 40 x 30 map background centred on the origin with its collider, the movement rectangle on the
// map's edges, and the camera with its offsets, zoom (max 10) and drag handlers.
class CameraRig : public testing_support::EngineFixture {
  protected:
    void SetUp() override { Build(); }

    void Build(engine::Vec2 mapSize = {40, 30}) {
        canvas = engine::UiFactory::CreateCanvas("Overlay");
        input = game::InputHandler::CreateOverlay(canvas->rectTransform());

        background = engine::SceneObject::Create("Map");
        background->AddComponent<engine::SpriteRenderer>();
        box = background->AddComponent<engine::BoxCollider2D>();
        box->size = mapSize;
        leftUpper = engine::SceneObject::Create("LeftUpper");
        leftUpper->transform().SetPosition({-mapSize.x / 2, mapSize.y / 2, 0});
        rightLower = engine::SceneObject::Create("RightLower");
        rightLower->transform().SetPosition({mapSize.x / 2, -mapSize.y / 2, 0});
        area = engine::SceneObject::Create("Area")->AddComponent<game::MovementArea>();
        area->_leftUpper.Reset(leftUpper);
        area->_rightLower.Reset(rightLower);
        area->_back.Reset(background->GetComponent<engine::SpriteRenderer>());
        area->colliderBounds.Reset(box);

        auto* camObject = engine::SceneObject::Create("Main Camera");
        camObject->transform().SetPosition({0, 0, -10});
        camera = camObject->AddComponent<engine::Camera>();
        offsets = camObject->AddComponent<game::CameraOffsetSettings>();
        zoom = camObject->AddComponent<game::CameraZoomHandler>();
        drag = camObject->AddComponent<game::CameraDragHandler>();
        using engine::Optional;
        zoom->Construct(Optional<game::InputHandler>(input), Optional<engine::Camera>(camera),
                        Optional<game::CameraOffsetSettings>(offsets), Optional<game::MovementArea>(area),
                        Optional<game::CameraDragHandler>(drag));
        drag->Construct(Optional<engine::Camera>(camera), Optional<game::InputHandler>(input),
                        Optional<game::CameraZoomHandler>(zoom),
                        Optional<game::CameraOffsetSettings>(offsets), Optional<game::MovementArea>(area));

        logged_.push_back(input->OnDragStarted.Subscribe([this] { Log("DragStarted"); }));
        logged_.push_back(input->OnDragEnded.Subscribe([this] { Log("DragEnded"); }));
        logged_.push_back(input->OnDrag.Subscribe([this](float, engine::Vec2) { Log("Drag"); }));
        logged_.push_back(input->OnZoomStarted.Subscribe([this](engine::Vec2) { Log("ZoomStarted"); }));
        logged_.push_back(input->OnZoom.Subscribe([this](float, engine::Vec2) { Log("Zoom"); }));
    }

    // A world-blocking interface panel over a rectangle of screen pixels, on its own unscaled canvas.
    engine::Image* Panel(engine::Rect screen, int layer = 0) {
        auto* root = engine::SceneObject::Create("PanelCanvas");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>()->sortingOrder = 10;
        auto* image = engine::UiFactory::CreateImage("Panel", root->GetComponent<engine::RectTransform>(),
                                                     engine::Color::Rgb(0, 0, 0, 128));
        image->rectTransform()->Place({0, 0}, screen.Size(), {screen.x, screen.y}, {0, 0});
        image->gameObject().layer = layer;
        return image;
    }

    void Log(const std::string& what) { events.push_back(what); }
    // The events of the next frame.
    std::vector<std::string> StepEvents() {
        events.clear();
        Step();
        return events;
    }

    engine::Vec3 CamPos() const { return camera->transform().position(); }
    void SetCamPos(engine::Vec2 p) { camera->transform().SetPosition({p.x, p.y, -10}); }
    engine::Vec2 ViewSize() const { return offsets->ViewSize(camera->orthographicSize); }
    // The camera's view lies inside the movement rectangle (within float noise).
    bool ViewInside() const {
        engine::Vec2 v = ViewSize() * 0.5f;
        engine::Vec3 p = CamPos();
        engine::Vec2 lu = area->LeftUpper(), rl = area->RightLower();
        const float e = 1e-3f;
        return p.x - v.x >= lu.x - e && p.x + v.x <= rl.x + e && p.y + v.y <= lu.y + e &&
               p.y - v.y >= rl.y - e;
    }

    engine::Canvas* canvas = nullptr;
    game::InputHandler* input = nullptr;
    engine::SceneObject* background = nullptr;
    engine::BoxCollider2D* box = nullptr;
    engine::SceneObject* leftUpper = nullptr;
    engine::SceneObject* rightLower = nullptr;
    game::MovementArea* area = nullptr;
    engine::Camera* camera = nullptr;
    game::CameraOffsetSettings* offsets = nullptr;
    game::CameraZoomHandler* zoom = nullptr;
    game::CameraDragHandler* drag = nullptr;
    std::vector<std::string> events;
    std::vector<engine::Subscription> logged_;
};

using Events = std::vector<std::string>;

}  // namespace camera_test
