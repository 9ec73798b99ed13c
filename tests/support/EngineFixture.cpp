#include "tests/support/EngineFixture.h"

#include <cmath>

#include "engine/core/Time.h"

namespace testing_support {

EngineFixture::EngineFixture() : engine(std::make_unique<engine::Engine>(platform)) {}

EngineFixture::~EngineFixture() {
    engine.reset();
}

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Frame();
}

void EngineFixture::StepSeconds(float seconds) {
    int frames = static_cast<int>(std::ceil(seconds / platform.fixedDelta - 1e-4f));
    Step(frames);
}

void EngineFixture::Tap(engine::Vec2 screen, std::int64_t finger) {
    platform.PointerDown(finger, screen);
    Step();
    platform.PointerUp(finger, screen);
    Step();
}

void EngineFixture::Drag(engine::Vec2 a, engine::Vec2 b, int frames, std::int64_t finger) {
    platform.PointerDown(finger, a);
    Step();
    for (int i = 1; i <= frames; ++i) {
        platform.PointerMove(finger, engine::Vec2::Lerp(a, b, static_cast<float>(i) / frames));
        Step();
    }
    platform.PointerUp(finger, b);
    Step();
}

}  // namespace testing_support
