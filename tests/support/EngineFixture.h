#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/platform/headless/HeadlessPlatform.h"

namespace testing_support {

// A headless engine with a fixed 1/60 s frame, for tests that step frames and script touches.
class EngineFixture : public ::testing::Test {
  protected:
    EngineFixture();
    ~EngineFixture() override;

    void Step(int frames = 1);
    // Steps frames until at least `seconds` of fixed time have passed.
    void StepSeconds(float seconds);
    // Finger down on one frame, up on the next, at a screen point.
    void Tap(engine::Vec2 screen, std::int64_t finger = 1);
    // Drags a finger from a to b over `frames` frames, then lifts it.
    void Drag(engine::Vec2 a, engine::Vec2 b, int frames, std::int64_t finger = 1);

    engine::HeadlessPlatform platform;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace testing_support
