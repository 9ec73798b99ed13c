#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/async/CancellationTokenSource.h"
#include "engine/core/Time.h"
#include "tests/game/camera/CameraRig.h"

namespace {
using namespace engine;
using game::CameraZoomHandler;

class CameraTest : public camera_test::CameraRig {};

bool Finite(Vec3 p) {
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

TEST_F(CameraTest, ClampKeepsTheViewInsideAndPinsOversizedViewsToTheLeftAndTop) {
    // Rectangle -20..20 x -15..15.
    struct Case {
        Vec3 point;
        Vec2 view;
        Vec3 expected;
    };
    const Case cases[] = {
        {{0, 0, -10}, {10, 10}, {0, 0, -10}},
        {{-18, 0, -10}, {10, 10}, {-15, 0, -10}},
        {{18, 0, 3}, {10, 10}, {15, 0, 3}},
        {{0, 14, -10}, {10, 10}, {0, 10, -10}},
        {{0, -14, -10}, {10, 10}, {0, -10, -10}},
        {{7, 0, -10}, {50, 10}, {5, 0, -10}},  // wider than the rectangle: left edge
        {{-7, 0, -10}, {50, 10}, {5, 0, -10}},
        {{0, 2, -10}, {10, 40}, {0, -5, -10}},  // taller: top edge
        {{0, -2, -10}, {10, 40}, {0, -5, -10}},
    };
    for (const Case& c : cases) {
        Vec3 got = area->ClampPosition(c.point, c.view);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4) << c.point.x << "," << c.point.y;
        EXPECT_NEAR(got.y, c.expected.y, 1e-4) << c.point.x << "," << c.point.y;
        EXPECT_EQ(got.z, c.expected.z);
    }
    EXPECT_EQ(area->GetCenterPosition(), (Vec3{0, 0, -10}));
    background->transform().SetLocalScale({2, 3, 1});
    EXPECT_EQ(area->GetFrameSize(), (Vec3{80, 60, 0}));  // the x scale serves both sides
}

TEST_F(CameraTest, PanningMovesAgainstTheFingerScaledByZoomAndStopsAtTheEdge) {
    ASSERT_EQ(camera->orthographicSize, 10);
    drag->HoldDrag(100, {1, 0});
    EXPECT_NEAR(CamPos().x, -10, 1e-4);  // 100 px x size 10 x 0.01
    EXPECT_NEAR(CamPos().z, -10, 1e-6);
    drag->_dragSensitivity = 2;
    drag->HoldDrag(10, {0, -1});
    EXPECT_NEAR(CamPos().y, 2, 1e-4);
    // Far to the right: the view's left edge stops at the rectangle's left edge.
    drag->HoldDrag(100000, {1, 0});
    EXPECT_NEAR(CamPos().x, -20 + ViewSize().x / 2, 1e-3);
    EXPECT_TRUE(ViewInside());
}

TEST_F(CameraTest, PinchRangeIsHalfToFullMaxAndEqualDistancesChangeNothing) {
    EXPECT_EQ(zoom->MaxZoom(), 10);
    EXPECT_EQ(zoom->MinZoom(), 5);
    EXPECT_EQ(zoom->CurrentZoom(), 10);
    Vec3 before = CamPos();
    // Both fingers move together: same distance every frame.
    platform.PointerDown(1, {200, 600});
    platform.PointerDown(2, {500, 600});
    Step();
    for (int i = 1; i <= 5; ++i) {
        platform.PointerMove(1, {200.0f + 10 * i, 600});
        platform.PointerMove(2, {500.0f + 10 * i, 600});
        Step();
    }
    EXPECT_EQ(camera->orthographicSize, 10);
    EXPECT_EQ(CamPos(), before);
    // Spreading far zooms in only to the minimum; closing far out only to the maximum.
    zoom->HandleZoom(-100000, {360, 640});
    EXPECT_EQ(camera->orthographicSize, 5);
    zoom->HandleZoom(100000, {360, 640});
    EXPECT_EQ(camera->orthographicSize, 10);
}

TEST(WholeMapZoomTest, FitsTheFrameToTheScreen) {
    struct Case {
        Vec2 frame, screen;
        float expected;
    };
    const Case cases[] = {
        {{40, 30}, {1080, 1920}, 13.5f},  // portrait screen narrower than the frame
        {{20, 30}, {1920, 1080}, 5.06f},  // 13.5 x (0.6667 / 1.7778) = 5.0625
        {{30, 30}, {1000, 1000}, 13.5f},  // equal aspects widen by exactly 1
        {{40, 2}, {1080, 1920}, CameraZoomHandler::MIN_ORTHOGRAPHIC_SIZE},  // under 3 units high
        {{0, 0}, {1080, 1920}, 7.0f},                                       // no frame: the fallback
        {{40, 30}, {0, 0}, 7.0f},                                           // no screen: the fallback
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CameraZoomHandler::WholeMapZoomFor(c.frame, c.screen, 7.0f), c.expected)
            << c.frame.x << "x" << c.frame.y << " on " << c.screen.x << "x" << c.screen.y;
}

// A rig on a map so large that nothing here meets its edges.
class OpenMapCameraTest : public camera_test::CameraRig {
  protected:
    void SetUp() override {}
    void Fresh() {
        engine.reset();
        engine = std::make_unique<Engine>(platform);
        Build({400, 400});
    }
    Vec2 WorldUnder(Vec2 screen) const { return camera->ScreenToWorldPoint({screen.x, screen.y, 0}).xy(); }
};

// One pinch step moves the camera by -(drift of the anchor) x MaxZoom x 0.05 x drag sensitivity: the map
// point under the fingers comes back towards them, by half its drift with the defaults.
TEST_F(OpenMapCameraTest, PinchPullsThePointUnderTheFingersBackByTheAnchorGain) {
    struct Case {
        float zoomMax, sensitivity;
        float driftLeft;  // of the drift a plain zoom about the camera would leave
    };
    const Case cases[] = {{10, 1, 0.5f}, {10, 0.5f, 0.75f}, {10, 2, 0}, {20, 1, 0}};
    const Vec2 centre{200, 400};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.zoomMax << " sensitivity " << c.sensitivity);
        Fresh();
        zoom->_zoomMax = c.zoomMax;
        drag->_dragSensitivity = c.sensitivity;
        Step();
        SetCamPos({3, -2});
        zoom->HandleZoomStarted(centre);
        const Vec2 anchor = WorldUnder(centre);
        // Zooming in by one unit about the camera would leave the anchor here.
        const float size = c.zoomMax - 1;
        const Vec2 plain = Vec2{3, -2} + (centre - Vec2{360, 640}) * (2 * size / 1280);
        zoom->HandleZoom(-100, centre);
        ASSERT_FLOAT_EQ(camera->orthographicSize, size);
        const Vec2 expected = anchor + (plain - anchor) * c.driftLeft;
        const Vec2 now = WorldUnder(centre);
        EXPECT_NEAR(now.x, expected.x, 1e-3f);
        EXPECT_NEAR(now.y, expected.y, 1e-3f);
    }
}

// Each frame the glide keeps 1 - dt x (slowing + (MaxZoom - CurrentZoom) x coefficient) of its speed and
// stops under 0.001: it dies sooner the further the camera is zoomed in.
TEST_F(OpenMapCameraTest, GlideDecaysFasterTheFurtherTheCameraIsZoomedIn) {
    struct Case {
        float zoomIn;  // below MaxZoom 10
        float slowing, coefficient;
    };
    const Case cases[] = {{0, 0.135f, 0.1f}, {2.5f, 0.135f, 0.1f}, {5, 0.135f, 0.1f}, {5, 0.5f, 0.4f}};
    int previousFrames = std::numeric_limits<int>::max();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zoomed in by " << c.zoomIn << " slowing " << c.slowing);
        Fresh();
        drag->_inertiaSlowing = c.slowing;
        drag->_zoomSlowingCoefficient = c.coefficient;
        Step();
        zoom->HandleZoom(-100 * c.zoomIn, {360, 640});
        ASSERT_FLOAT_EQ(zoom->CurrentZoom(), 10 - c.zoomIn);
        Drag({360, 640}, {312, 640}, 6);  // 8 px a frame
        Step();                           // the lift reaches the input
        ASSERT_TRUE(drag->IsInertiaRunning());

        const float keep = 1 - platform.fixedDelta * (c.slowing + c.zoomIn * c.coefficient);
        const float start = drag->CurrentSpeed();
        ASSERT_GT(start, 1.0f);
        const int predicted = static_cast<int>(std::ceil(std::log(0.001f / start) / std::log(keep)));
        int frames = 0;
        for (float speed = start; drag->IsInertiaRunning() && frames < 20000; ++frames) {
            Step();
            if (drag->IsInertiaRunning()) {
                EXPECT_NEAR(drag->CurrentSpeed(), speed * keep, speed * 1e-4f);
            }
            speed = drag->CurrentSpeed();
        }
        EXPECT_NEAR(frames, predicted, 2);
        if (c.slowing == cases[0].slowing) {
            EXPECT_LT(frames, previousFrames);
            previousFrames = frames;
        }
    }
}

TEST_F(CameraTest, ZoomToStartValueAnimatesToTheWholeMapSize) {
    platform.SetScreenSize({1080, 1920});
    EXPECT_FLOAT_EQ(zoom->WholeMapZoom(), 13.5f);
    auto task = zoom->ZoomToStartValue(1.0f, {});
    Step(30);
    EXPECT_GT(camera->orthographicSize, 11.0f);
    EXPECT_LT(camera->orthographicSize, 12.5f);
    StepSeconds(1.0f);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_NEAR(camera->orthographicSize, 13.5f, 0.06f);
    EXPECT_EQ(zoom->CurrentZoom(), camera->orthographicSize);
}

TEST_F(CameraTest, ZoomTransitionStopsWhenItsSourceIsCancelled) {
    CancellationTokenSource source;
    zoom->ZoomTransition(5, 1.0f, source).Forget();
    Step(15);
    float mid = camera->orthographicSize;
    EXPECT_LT(mid, 10);
    EXPECT_GT(mid, 5);
    source.Cancel();
    Step(60);
    EXPECT_EQ(camera->orthographicSize, mid);
}

TEST_F(CameraTest, ReleasedDragGlidesOnWithFallingSpeedInsideTheArea) {
    platform.PointerDown(1, {360, 640});
    Step();
    for (int i = 1; i <= 6; ++i) {
        platform.PointerMove(1, {360.0f - 8 * i, 640});  // finger left: camera right
        Step();
    }
    float released = CamPos().x;
    platform.PointerUp(1);
    Step(2);
    ASSERT_TRUE(drag->IsInertiaRunning());
    EXPECT_LT(CamPos().x + ViewSize().x / 2, 19);  // still room to glide
    float speed = drag->CurrentSpeed(), x = CamPos().x;
    EXPECT_GT(x, released);
    for (int i = 0; i < 30; ++i) {
        Step();
        EXPECT_GE(CamPos().x, x - 1e-5f);
        EXPECT_LE(drag->CurrentSpeed(), speed);
        EXPECT_TRUE(ViewInside());
        x = CamPos().x;
        speed = drag->CurrentSpeed();
    }
    EXPECT_GT(CamPos().x, released + 0.3f);
}

TEST_F(CameraTest, ANewTouchAndDragStopsTheGlideAtOnce) {
    Drag({360, 640}, {300, 640}, 6);
    Step();
    ASSERT_TRUE(drag->IsInertiaRunning());
    platform.PointerDown(2, {360, 640});
    Step();
    EXPECT_TRUE(drag->IsInertiaRunning());  // a touch alone is not a drag
    platform.PointerMove(2, {360, 660});    // finger up: camera down, against the glide's direction
    Step();
    EXPECT_FALSE(drag->IsInertiaRunning());
    Vec3 held = CamPos();
    Step(10);  // the finger rests: nothing moves
    EXPECT_EQ(CamPos(), held);
}

TEST_F(CameraTest, AHugeFrameAfterAPauseCannotFlingTheGlidePastTheMap) {
    SetCamPos({0, 0});
    drag->HoldDrag(80, {-1, 0});
    drag->ReleaseDrag();
    ASSERT_TRUE(drag->IsInertiaRunning());
    drag->StepInertia(1e6f);
    EXPECT_TRUE(Finite(CamPos()));
    EXPECT_TRUE(ViewInside());
    // One step can go no farther than one pan step at the capped time.
    EXPECT_LE(CamPos().x - 8, 80 * game::CameraDragHandler::MAX_INERTIA_STEP + 1e-3);
    // Through the frame loop: a 30 s frame counts as the engine's longest frame.
    platform.fixedDelta = 30;
    Step();
    platform.fixedDelta = 1.0f / 60;
    EXPECT_TRUE(Finite(CamPos()));
    EXPECT_TRUE(ViewInside());
    for (float dt : {-1.0f, NAN, 0.0f}) {
        Vec3 before = CamPos();
        drag->StepInertia(dt);
        EXPECT_EQ(CamPos(), before);
    }
}

TEST_F(CameraTest, MovementAreaSmallerThanTheViewKeepsTheCameraPinnedAndFinite) {
    leftUpper->transform().SetPosition({-2, 2, 0});
    rightLower->transform().SetPosition({2, -2, 0});
    Drag({360, 640}, {100, 300}, 5);
    Step(60);
    Vec2 v = ViewSize() * 0.5f;
    EXPECT_NEAR(CamPos().x, -2 + v.x, 1e-3);
    EXPECT_NEAR(CamPos().y, 2 - v.y, 1e-3);
    zoom->HandleZoomStarted({300, 600});
    zoom->HandleZoom(-50, {300, 600});
    EXPECT_TRUE(Finite(CamPos()));
    v = ViewSize() * 0.5f;
    EXPECT_NEAR(CamPos().x, -2 + v.x, 1e-3);
    EXPECT_NEAR(CamPos().y, 2 - v.y, 1e-3);
}

TEST_F(CameraTest, PinchWithBothFingersOnOnePointStaysFinite) {
    SetCamPos({3, 2});
    platform.PointerDown(1, {300, 600});
    platform.PointerDown(2, {300, 600});
    Step();
    // Together on the same spot, then one spreads away from it and back.
    platform.PointerMove(1, {300, 600});
    Step();
    for (float x : {320.f, 360.f, 300.f}) {
        platform.PointerMove(2, {x, 600});
        Step();
        EXPECT_TRUE(Finite(CamPos()));
        EXPECT_TRUE(std::isfinite(camera->orthographicSize));
        EXPECT_GE(camera->orthographicSize, zoom->MinZoom());
        EXPECT_LE(camera->orthographicSize, zoom->MaxZoom());
    }
    EXPECT_TRUE(ViewInside());
}

TEST_F(CameraTest, ZeroSizeScreenKeepsTheLastAspectAndTheCameraFinite) {
    Vec2 before = offsets->Value();
    EXPECT_NEAR(before.x, 2 * 720.0f / 1280, 1e-5);
    platform.SetScreenSize({0, 0});
    EXPECT_EQ(offsets->Value(), before);
    Drag({360, 640}, {300, 500}, 4);
    Step(30);
    EXPECT_TRUE(Finite(CamPos()));
    zoom->HandleZoomStarted({0, 0});
    zoom->HandleZoom(-30, {0, 0});
    EXPECT_TRUE(Finite(CamPos()));
    EXPECT_TRUE(std::isfinite(zoom->WholeMapZoom()));
    EXPECT_GT(zoom->WholeMapZoom(), 0);
    // Start-up with no screen yet: a portrait phone is assumed.
    game::CameraOffsetSettings fresh;
    EXPECT_NEAR(fresh.ValueFor({0, 0}).x, 2 * game::CameraOffsetSettings::DEFAULT_ASPECT, 1e-6);
}

TEST_F(CameraTest, ScriptedMoveFliesLinearlyWithPanningOffAndClampsForItsZoom) {
    drag->MoveTo({100, 0, 0}, 1.0f, 5);
    EXPECT_FALSE(drag->enabled());
    // Clamped for a view of size 5: 2 x 5 x 0.5625 wide.
    float targetX = 20 - 5 * 720.0f / 1280;
    EXPECT_NEAR(drag->NewPosition().x, targetX, 1e-3);
    EXPECT_EQ(drag->NewPosition().z, -10);
    StepSeconds(0.5f);
    EXPECT_NEAR(CamPos().x, targetX / 2, 0.4f);
    // A drag during the move does nothing.
    Drag({360, 640}, {100, 640}, 3);
    StepSeconds(0.6f);
    EXPECT_NEAR(CamPos().x, targetX, 1e-3);
    EXPECT_TRUE(drag->enabled());
    drag->MoveToCenter(0);
    EXPECT_EQ(CamPos(), (Vec3{0, 0, -10}));
    EXPECT_TRUE(drag->enabled());
}

}  // namespace

namespace {
using namespace engine;

// The level scene builder adds the handlers one by one and configures them after adding them.
TEST_F(CameraTest, HandlersConfiguredAfterCreationTakeTheirSettingsAndPartnersOnTheFirstFrame) {
    auto* o = SceneObject::Create("Second Camera");
    auto* cam = o->AddComponent<Camera>();
    cam->isMain = false;
    o->AddComponent<game::CameraOffsetSettings>();
    auto* z = o->AddComponent<game::CameraZoomHandler>();
    z->_zoomMax = 14;
    auto* d = o->AddComponent<game::CameraDragHandler>();
    EXPECT_EQ(d->camera(), cam);
    Step();
    EXPECT_EQ(z->MaxZoom(), 14);
    EXPECT_EQ(z->MinZoom(), 7);
    EXPECT_EQ(cam->orthographicSize, 14);
    // The zoom handler found the drag handler added after it: the pinch anchor correction moves the camera.
    z->HandleZoomStarted({100, 100});
    cam->transform().SetPosition({1, 1, -10});
    z->HandleZoom(-50, {100, 100});
    EXPECT_NE(cam->transform().position().xy(), (Vec2{1, 1}));
}

}  // namespace
