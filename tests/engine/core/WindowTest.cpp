// The SDL window backend in a real window (under Xvfb in CI): a resized window updates the screen size
// that cameras and the interface read.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/input/PointerInjector.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace core_tests {
namespace {
using engine::Vec2;

// The X and D-Bus client libraries keep a few allocations until the process ends; they are not ours.
struct SystemLibrariesMayLeak {
#if defined(__SANITIZE_ADDRESS__)
    SystemLibrariesMayLeak() {
        __lsan_disable();
    }
    ~SystemLibrariesMayLeak() {
        __lsan_enable();
    }
#endif
};

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

// What a bot or a replay injects becomes touches exactly as headless: a two-finger gesture, frame by frame.
TEST(Window, InjectedPointersArriveAsTouches) {
    if (!HasDisplay()) GTEST_SKIP() << "no display: ./test runs the suite under xvfb-run";
    SystemLibrariesMayLeak quiet;
    engine::SdlOptions options;
    options.size = {360, 640};
    options.vsync = false;
    auto platform = engine::CreateSdlWindowPlatform(options);
    engine::Engine e(*platform);
    engine::IPointerInjector& pointers = platform->Pointers();
    auto touches = [&] { return e.touches().touches(); };

    pointers.PointerDown(1, {100, 200});
    pointers.PointerDown(2, {200, 300});
    e.Frame();
    ASSERT_EQ(touches().size(), 2u);
    EXPECT_EQ(touches()[0].phase, engine::TouchPhase::Began);
    EXPECT_EQ(touches()[0].position, (Vec2{100, 200}));
    EXPECT_EQ(touches()[1].position, (Vec2{200, 300}));

    pointers.PointerMove(1, {90, 190});
    pointers.PointerMove(2, {210, 310});
    e.Frame();
    ASSERT_EQ(touches().size(), 2u);
    EXPECT_EQ(touches()[0].phase, engine::TouchPhase::Moved);
    EXPECT_EQ(touches()[0].deltaPosition, (Vec2{-10, -10}));
    EXPECT_EQ(touches()[1].deltaPosition, (Vec2{10, 10}));

    pointers.PointerUp(1, {90, 190});
    pointers.PointerUp(2, {210, 310});
    e.Frame();
    ASSERT_EQ(touches().size(), 2u);
    EXPECT_EQ(touches()[0].phase, engine::TouchPhase::Ended);
    e.Frame();
    EXPECT_TRUE(touches().empty());
}

TEST(Window, ResizeUpdatesScreenSizeAndCameras) {
    if (!HasDisplay()) GTEST_SKIP() << "no display: ./test runs the suite under xvfb-run";
    SystemLibrariesMayLeak quiet;
    engine::SdlOptions options;
    options.size = {360, 640};
    options.vsync = false;
    auto platform = engine::CreateSdlWindowPlatform(options);
    ASSERT_EQ(platform->ScreenSize(), (Vec2{360, 640}));
    {
        engine::Engine e(*platform);
        auto* cam = engine::SceneObject::Create("camera")->AddComponent<engine::Camera>();
        e.Frame();
        EXPECT_FLOAT_EQ(cam->aspect(), 360.0f / 640.0f);

        const Vec2 wanted{480, 320};
        platform->RequestScreenSize(wanted);
        // The window manager answers within a few frames; the loop is bounded, not timed.
        for (int i = 0; i < 180 && e.ScreenSize() != wanted; ++i) e.Frame();
        EXPECT_EQ(e.ScreenSize(), wanted);
        EXPECT_EQ(platform->SafeArea(), (engine::Rect{0, 0, wanted.x, wanted.y}));
        EXPECT_FLOAT_EQ(cam->aspect(), 1.5f);
        EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 320 / (2 * cam->orthographicSize));
        EXPECT_EQ(cam->WorldToScreenPoint(cam->transform().position()).xy(), (Vec2{240, 160}));
        EXPECT_GE(platform->Density(), 1.0f);
    }
    platform.reset();
}

}  // namespace
}  // namespace core_tests
