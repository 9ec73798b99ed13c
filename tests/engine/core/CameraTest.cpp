// Camera conversions: screen pixels (origin lower-left, y up), world units, viewport fractions, with
// orthographicSize as half the visible height, at several screen sizes.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace core_tests {
namespace {
using engine::Camera;
using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

struct View {
    Vec2 screen;
    float orthographicSize;
    Vec2 cameraAt;
};
std::string Name(const View& v) {
    auto n = [](float f) {
        int i = static_cast<int>(std::round(f));
        return (i < 0 ? "m" : "") + std::to_string(std::abs(i));
    };
    return n(v.screen.x) + "x" + n(v.screen.y) + "_half" + n(v.orthographicSize * 100) + "c_at" +
           n(v.cameraAt.x) + "_" + n(v.cameraAt.y);
}

class CameraConversions : public testing_support::EngineFixture, public ::testing::WithParamInterface<View> {
  protected:
    void SetUp() override {
        platform.RequestScreenSize(GetParam().screen);
        auto* o = SceneObject::Create("camera");
        o->transform().SetPosition({GetParam().cameraAt.x, GetParam().cameraAt.y, -10});
        cam = o->AddComponent<Camera>();
        cam->orthographicSize = GetParam().orthographicSize;
    }
    // Tolerances scale with the numbers involved (floats keep about 7 digits).
    static float WorldTol(float v) {
        return 1e-4f * std::max(1.0f, std::fabs(v)) + 1e-5f * GetParam().orthographicSize;
    }
    Camera* cam = nullptr;
};

TEST_P(CameraConversions, EdgesAndCentreLandWhereTheConventionsSay) {
    const View v = GetParam();
    const float halfH = v.orthographicSize, halfW = v.orthographicSize * v.screen.x / v.screen.y;
    EXPECT_FLOAT_EQ(cam->aspect(), v.screen.x / v.screen.y);
    EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), v.screen.y / (2 * v.orthographicSize));

    struct Corner {
        Vec2 screen;
        Vec2 world;
    } corners[] = {
        {{0, 0}, {v.cameraAt.x - halfW, v.cameraAt.y - halfH}},                    // lower-left
        {{v.screen.x, v.screen.y}, {v.cameraAt.x + halfW, v.cameraAt.y + halfH}},  // upper-right
        {{v.screen.x / 2, v.screen.y / 2}, v.cameraAt},                            // centre
        {{0, v.screen.y}, {v.cameraAt.x - halfW, v.cameraAt.y + halfH}},           // upper-left: y up
    };
    for (const auto& c : corners) {
        Vec3 w = cam->ScreenToWorldPoint({c.screen.x, c.screen.y, 0});
        EXPECT_NEAR(w.x, c.world.x, WorldTol(c.world.x)) << c.screen.x << "," << c.screen.y;
        EXPECT_NEAR(w.y, c.world.y, WorldTol(c.world.y)) << c.screen.x << "," << c.screen.y;
        Vec3 vp = cam->WorldToViewportPoint({c.world.x, c.world.y, 0});
        EXPECT_NEAR(vp.x, c.screen.x / v.screen.x, 1e-4f);
        EXPECT_NEAR(vp.y, c.screen.y / v.screen.y, 1e-4f);
    }
    engine::Rect r = cam->WorldRect();
    EXPECT_NEAR(r.x, v.cameraAt.x - halfW, WorldTol(r.x));
    EXPECT_NEAR(r.h, 2 * halfH, WorldTol(r.h));
    EXPECT_NEAR(r.w, 2 * halfW, WorldTol(r.w));
}

TEST_P(CameraConversions, RoundTripsBackToTheStart) {
    const View v = GetParam();
    const Vec2 screens[] = {
        {0, 0}, {v.screen.x, v.screen.y}, {v.screen.x * 0.3f, v.screen.y * 0.8f}, {-50, 2 * v.screen.y}};
    for (Vec2 s : screens) {
        Vec3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint({s.x, s.y, 0}));
        EXPECT_NEAR(back.x, s.x, 1e-2f);
        EXPECT_NEAR(back.y, s.y, 1e-2f);
        Vec3 vp = cam->ScreenToViewportPoint({s.x, s.y, 0});
        Vec3 viaViewport = cam->ViewportToScreenPoint(vp);
        EXPECT_NEAR(viaViewport.x, s.x, 1e-2f);
        EXPECT_NEAR(viaViewport.y, s.y, 1e-2f);
    }
    const Vec3 worlds[] = {
        {v.cameraAt.x, v.cameraAt.y, 0}, {v.cameraAt.x + 3.25f, v.cameraAt.y - 1.5f, 2}, {-40, 75, 0}};
    for (Vec3 w : worlds) {
        Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(w));
        EXPECT_NEAR(back.x, w.x, WorldTol(w.x));
        EXPECT_NEAR(back.y, w.y, WorldTol(w.y));
        EXPECT_NEAR(back.z, w.z, 1e-4f);
        Vec3 viaViewport = cam->ViewportToWorldPoint(cam->WorldToViewportPoint(w));
        EXPECT_NEAR(viaViewport.x, w.x, WorldTol(w.x));
        EXPECT_NEAR(viaViewport.y, w.y, WorldTol(w.y));
    }
}

TEST_P(CameraConversions, FollowAResizedScreen) {
    const View v = GetParam();
    Vec2 resized{v.screen.y, v.screen.x};  // turned on its side
    platform.RequestScreenSize(resized);
    EXPECT_EQ(engine->ScreenSize(), resized);
    EXPECT_EQ(platform.SafeArea(), (engine::Rect{0, 0, resized.x, resized.y}));
    EXPECT_FLOAT_EQ(cam->aspect(), resized.x / resized.y);
    // The height still shows 2 * orthographicSize world units.
    Vec3 top = cam->ScreenToWorldPoint({resized.x / 2, resized.y, 0});
    EXPECT_NEAR(top.y, v.cameraAt.y + v.orthographicSize, WorldTol(top.y));
    Vec3 right = cam->ScreenToWorldPoint({resized.x, resized.y / 2, 0});
    EXPECT_NEAR(right.x, v.cameraAt.x + v.orthographicSize * resized.x / resized.y, WorldTol(right.x));
}

INSTANTIATE_TEST_SUITE_P(Sizes, CameraConversions,
                         ::testing::Values(View{{720, 1280}, 5, {0, 0}},
                                           View{{1080, 1920}, 6.4f, {12.5f, -7.25f}},
                                           View{{1920, 1080}, 0.5f, {-3, 100}},
                                           View{{333, 777}, 37.5f, {0.1f, 0.2f}}, View{{16, 16}, 1, {0, 0}},
                                           View{{1242, 2688}, 12, {250, -125}}),
                         [](const auto& p) { return Name(p.param); });

TEST(CameraMain, FirstEnabledMainCameraAndNoneWithoutOne) {
    engine::HeadlessPlatform platform;
    engine::Engine e(platform);
    EXPECT_EQ(Camera::main(), nullptr);
    auto* a = SceneObject::Create("a")->AddComponent<Camera>();
    auto* b = SceneObject::Create("b")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), a);
    a->SetEnabled(false);
    EXPECT_EQ(Camera::main(), b);
    b->isMain = false;
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace core_tests
