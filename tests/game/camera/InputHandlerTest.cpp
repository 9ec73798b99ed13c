#include <gtest/gtest.h>

#include "tests/game/camera/CameraRig.h"

namespace {
using namespace engine;
using camera_test::Events;

class InputHandlerTest : public camera_test::CameraRig {};

TEST_F(InputHandlerTest, PressAloneStartsNothingAndARestingFingerRaisesNothingAfterTheStart) {
    platform.PointerDown(1, {300, 600});
    EXPECT_EQ(StepEvents(), Events{});
    EXPECT_TRUE(input->IsPointerDown());
    EXPECT_EQ(input->TouchPosition(), (Vec2{300, 600}));
    platform.PointerMove(1, {320, 600});
    EXPECT_EQ(StepEvents(), (Events{"DragStarted", "Drag"}));
    EXPECT_TRUE(input->IsDragging());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(StepEvents(), Events{});
    EXPECT_TRUE(input->IsDragging());
    platform.PointerUp(1, {320, 600});
    EXPECT_EQ(StepEvents(), Events{});  // the lift frame still has the finger, unmoved
    EXPECT_EQ(StepEvents(), Events{"DragEnded"});
    EXPECT_FALSE(input->IsDragging());
    EXPECT_FALSE(input->IsPointerDown());
}

TEST_F(InputHandlerTest, SensitivityDecidesWhenAMoveIsADrag) {
    struct Case {
        float sensitivity;
        float move;
        Events expected;
    };
    const Case cases[] = {
        {0.1f, 0.05f, {}},
        {0.1f, 0.2f, {"DragStarted", "Drag"}},
        {5.0f, 4.0f, {}},
        {5.0f, 6.0f, {"DragStarted", "Drag"}},
    };
    std::int64_t finger = 1;
    for (const Case& c : cases) {
        input->sensitivity = c.sensitivity;
        platform.PointerDown(finger, {300, 600});
        Step();
        platform.PointerMove(finger, {300 + c.move, 600});
        EXPECT_EQ(StepEvents(), c.expected) << c.sensitivity << " / " << c.move;
        platform.PointerUp(finger);
        Step(2);
        ++finger;
    }
}

TEST_F(InputHandlerTest, SecondFingerDuringADragEndsItAndStartsAPinchInTheSameFrame) {
    platform.PointerDown(1, {300, 600});
    Step();
    platform.PointerMove(1, {340, 600});
    EXPECT_EQ(StepEvents(), (Events{"DragStarted", "Drag"}));
    platform.PointerMove(1, {345, 600});
    platform.PointerDown(2, {500, 600});
    EXPECT_EQ(StepEvents(), (Events{"DragEnded", "ZoomStarted", "Zoom"}));
    EXPECT_TRUE(input->IsZooming());
    EXPECT_FALSE(input->IsDragging());
    platform.PointerMove(2, {520, 600});
    EXPECT_EQ(StepEvents(), Events{"Zoom"});
    // Fingers spreading give a negative delta.
    EXPECT_NEAR(input->CurrentZoomDelta(), -20, 1e-3);
}

TEST_F(InputHandlerTest, LiftingOneFingerOfAPinchLetsTheOtherDragAtOnce) {
    platform.PointerDown(1, {300, 600});
    Step();
    platform.PointerDown(2, {500, 600});
    EXPECT_EQ(StepEvents(), (Events{"ZoomStarted", "Zoom"}));
    // The last recorded position is the first finger's at the second press; the pinch moves it away.
    platform.PointerMove(1, {250, 600});
    Step();
    platform.PointerUp(2);
    EXPECT_EQ(StepEvents(), Events{"Zoom"});  // the lifting finger still counts in its last frame
    platform.PointerMove(1, {255, 600});
    EXPECT_EQ(StepEvents(), (Events{"DragStarted", "Drag"}));
    EXPECT_FALSE(input->IsZooming());
}

TEST_F(InputHandlerTest, LiftingBothFingersThenPinchingAgainStartsANewPinch) {
    platform.PointerDown(1, {300, 600});
    platform.PointerDown(2, {500, 600});
    EXPECT_EQ(StepEvents(), (Events{"ZoomStarted", "Zoom"}));
    platform.PointerUp(1);
    platform.PointerUp(2);
    Step(2);
    EXPECT_FALSE(input->IsZooming());
    platform.PointerDown(3, {300, 700});
    platform.PointerDown(4, {500, 700});
    EXPECT_EQ(StepEvents(), (Events{"ZoomStarted", "Zoom"}));
}

TEST_F(InputHandlerTest, ADragOverTheInterfaceIsSilentUntilTheFingerLeavesIt) {
    // A blocking panel over the band 600..800 px high.
    Panel({0, 600, 720, 200});
    platform.PointerDown(1, {360, 400});
    Step();
    std::vector<Events> perFrame;
    for (float y : {500.f, 650.f, 700.f, 750.f, 850.f, 900.f}) {
        platform.PointerMove(1, {360, y});
        perFrame.push_back(StepEvents());
    }
    EXPECT_EQ(perFrame[0], (Events{"DragStarted", "Drag"}));
    EXPECT_EQ(perFrame[1], Events{});
    EXPECT_EQ(perFrame[2], Events{});
    EXPECT_EQ(perFrame[3], Events{});
    EXPECT_EQ(perFrame[4], Events{"Drag"});
    EXPECT_EQ(perFrame[5], Events{"Drag"});
    EXPECT_EQ(input->TouchPosition(), (Vec2{360, 900}));
}

TEST_F(InputHandlerTest, WithDragSwitchedOffALiftedFingerStillEndsTheStartedDrag) {
    platform.PointerDown(1, {300, 600});
    Step();
    platform.PointerMove(1, {340, 600});
    Step();
    input->CanDrag = false;
    platform.PointerMove(1, {380, 600});
    EXPECT_EQ(StepEvents(), Events{});
    platform.PointerUp(1);
    Step();
    EXPECT_EQ(StepEvents(), Events{"DragEnded"});
}

TEST_F(InputHandlerTest, PointerStaysDownThroughADragAndADisabledHandlerHearsNothing) {
    platform.PointerDown(1, {300, 600});
    Step();
    // Well past the interface's drag threshold.
    for (int i = 1; i <= 10; ++i) {
        platform.PointerMove(1, {300.0f + 20 * i, 600});
        Step();
        EXPECT_TRUE(input->IsPointerDown()) << i;
    }
    platform.PointerUp(1);
    Step();
    EXPECT_FALSE(input->IsPointerDown());

    input->SetEnabled(false);
    events.clear();
    platform.PointerDown(2, {300, 600});
    Step();
    platform.PointerMove(2, {400, 700});
    Step();
    EXPECT_FALSE(input->IsPointerDown());  // the press notification did not reach it
    EXPECT_TRUE(events.empty());
    // Position queries still work while disabled.
    input->SavePosition();
    EXPECT_EQ(input->TouchPosition(), (Vec2{400, 700}));
}

TEST_F(InputHandlerTest, InterfaceCoverHonoursIgnoredLayersAndPressThroughElements) {
    struct Case {
        int layer;
        bool blocks;
        LayerMask ignore;
        bool covered;
    };
    const Case cases[] = {
        {0, true, 0, true},
        {5, true, 1u << 5, false},
        {5, true, 1u << 4, true},
        {0, false, 0, false},  // lets presses through, like the input's own area
    };
    for (const Case& c : cases) {
        auto* panel = Panel({310, 590, 100, 100}, c.layer);
        panel->blocksWorldInput = c.blocks;
        input->_ignoreLayers = c.ignore;
        platform.PointerDown(1, {360, 640});
        Step();
        // What a tapped object does at its press (the press itself went to the panel, not the input).
        input->SavePosition();
        EXPECT_EQ(input->IsPointerOverUI(), c.covered) << c.layer << " " << c.blocks << " " << c.ignore;
        EXPECT_FALSE(input->IsCoveredByInterface({10, 10}));
        platform.PointerUp(1);
        Step(2);
        SceneObject::Destroy(panel->gameObject().parent());
        Step();
    }
}

}  // namespace
