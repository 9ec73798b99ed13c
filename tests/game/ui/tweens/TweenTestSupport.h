#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/tweens/ChangeScaleTween.h"
#include "game/ui/tweens/Executable.h"
#include "tests/support/EngineFixture.h"

namespace tween_test {

// Frames of 1/16 s: sums of them are exact in binary, so a linear tween lands on exact values.
class TweenComponentsTest : public testing_support::EngineFixture {
  protected:
    static constexpr float FRAME = 1.0f / 16;

    TweenComponentsTest() { platform.fixedDelta = FRAME; }
    ~TweenComponentsTest() override { engine::Time::SetTimeScale(1); }

    void StepTime(float seconds) { Step(static_cast<int>(seconds / FRAME + 0.5f)); }

    // A linear scale tween from 0 to 1 over `duration` on a new object (under `parent` when given).
    game::ChangeScaleTween* Scale(const std::string& name, float duration, float delay = 0,
                                  engine::SceneObject* parent = nullptr) {
        auto* object = engine::SceneObject::Create(name, parent);
        auto* t = object->AddComponent<game::ChangeScaleTween>();
        t->StartScale = {0, 0, 0};
        t->FinishScale = {1, 1, 1};
        t->SetDuration(duration);
        t->SetDelay(delay);
        t->SetEaseType(engine::Ease::Linear);
        return t;
    }
    static float X(const game::ChangeScaleTween* t) { return t->gameObject().transform().localScale().x; }

    // Counts the events of an executable.
    struct Counter {
        int started = 0, completed = 0;
        engine::Subscription a, b;
        explicit Counter(game::Executable& e)
            : a(e.OnStarted.Subscribe([this] { ++started; })),
              b(e.OnCompleted.Subscribe([this] { ++completed; })) {}
    };
};

}  // namespace tween_test
