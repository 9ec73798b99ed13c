#include <gtest/gtest.h>

#include "tests/game/camera/CameraRig.h"

namespace {
using namespace engine;

// Scripted fingers through the whole path (platform -> touch state -> interface -> input handler ->
// camera handlers), then the level end's scripted move and zoom-out with the input switched off.
class CameraScenarioTest : public camera_test::CameraRig {
  protected:
    Vec2 WorldUnder(Vec2 screen) const { return camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy(); }
    void Glide() {
        for (int i = 0; i < 60 * 120 && drag->IsInertiaRunning(); ++i) Step();
    }
};

TEST_F(CameraScenarioTest, DragGlidePinchesAndLevelEndLandWhereExpected) {
    // 1. Five frames of 10 px to the left at size 10: one world unit per frame to the right.
    platform.PointerDown(1, {360, 640});
    Step();
    for (int i = 1; i <= 5; ++i) {
        platform.PointerMove(1, {360.0f - 10 * i, 640});
        Step();
    }
    EXPECT_NEAR(CamPos().x, 5, 1e-4);
    EXPECT_NEAR(CamPos().y, 0, 1e-6);
    // 2. Release: the glide carries on to the right edge of the 40-unit map and stops there.
    platform.PointerUp(1);
    Step(2);
    EXPECT_TRUE(drag->IsInertiaRunning());
    Glide();
    EXPECT_FALSE(drag->IsInertiaRunning());
    EXPECT_NEAR(CamPos().x, 20 - ViewSize().x / 2, 1e-3);
    EXPECT_NEAR(CamPos().y, 0, 1e-6);

    // 3. A pinch about the screen centre spreading by 200 px: size 10 - 200 x 0.01 = 8, the centre stays.
    Vec3 before = CamPos();
    platform.PointerDown(2, {260, 640});
    platform.PointerDown(3, {460, 640});
    Step();
    for (int i = 1; i <= 10; ++i) {
        platform.PointerMove(2, {260.0f - 10 * i, 640});
        platform.PointerMove(3, {460.0f + 10 * i, 640});
        Step();
    }
    EXPECT_NEAR(camera->orthographicSize, 8, 1e-4);
    EXPECT_NEAR(zoom->CurrentZoom(), 8, 1e-4);
    EXPECT_NEAR(CamPos().x, before.x, 1e-3);
    EXPECT_NEAR(CamPos().y, before.y, 1e-3);
    platform.PointerUp(2);
    platform.PointerUp(3);
    Step(2);

    // 4. Back to the middle, then an off-centre pinch closing by 100 px: size 8 -> 9. The map point under
    // the fingers is pulled back towards them; a plain zoom about the camera would drift much more.
    SetCamPos({0, 0});
    Vec2 centre{200, 400};
    Vec2 anchor = WorldUnder(centre);
    Vec2 plainDrift = (centre - Vec2{360, 640}) * (2.0f * (9 - 8) / 1280);
    platform.PointerDown(4, {150, 400});
    platform.PointerDown(5, {250, 400});
    Step();
    for (int i = 1; i <= 10; ++i) {
        platform.PointerMove(4, {150.0f + 5 * i, 400});
        platform.PointerMove(5, {250.0f - 5 * i, 400});
        Step();
    }
    EXPECT_NEAR(camera->orthographicSize, 9, 1e-4);
    float drift = Vec2::Distance(WorldUnder(centre), anchor);
    EXPECT_LT(drift, plainDrift.Magnitude() * 0.5f);
    EXPECT_TRUE(ViewInside());
    platform.PointerUp(4);
    platform.PointerUp(5);
    Step(2);

    // 5. Level end: input off, then the camera flies to the centre while zooming out to the whole map.
    input->SetEnabled(false);
    SetCamPos({-10, 4});
    drag->MoveToCenter(1);
    zoom->ZoomToStartValue(1, {}).Forget();
    Drag({360, 640}, {100, 300}, 5);  // ignored
    StepSeconds(1.2f);
    EXPECT_NEAR(CamPos().x, 0, 1e-3);
    EXPECT_NEAR(CamPos().y, 0, 1e-3);
    EXPECT_NEAR(camera->orthographicSize, 13.5f, 0.06f);  // (30 - 3) / 2 on a portrait screen
    EXPECT_TRUE(ViewInside());
}

}  // namespace
