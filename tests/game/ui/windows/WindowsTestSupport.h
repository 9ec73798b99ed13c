#pragma once
#include <memory>
#include <string>

#include "engine/core/Time.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/tweens/ChangeScaleTween.h"
#include "game/ui/windows/TweenAnimationWindow.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowData.h"
#include "game/ui/windows/WindowsControllerLogic.h"
#include "tests/support/EngineFixture.h"

namespace windows_test {

// A controller over a plain container, and inactive window templates under an inactive holder.
class WindowsFixture : public testing_support::EngineFixture {
  protected:
    static constexpr float FRAME = 1.0f / 16;

    WindowsFixture() {
        platform.fixedDelta = FRAME;
        templates = engine::SceneObject::Create("Templates");
        templates->SetActive(false);
        controller = std::make_unique<game::WindowsControllerLogic>(container);
    }
    ~WindowsFixture() override { engine::Time::SetTimeScale(1); }

    void StepTime(float seconds) { Step(static_cast<int>(seconds / FRAME + 0.5f)); }

    // A plain window template.
    game::Window* PlainTemplate(const std::string& name = "Plain") {
        auto* object = engine::SceneObject::Create(name, templates);
        return object->AddComponent<game::Window>();
    }

    // A window that opens with a 0.25 s linear scale from 0 to 1 and closes by running it backward.
    game::Window* TweenTemplate(const std::string& name = "Tweened") {
        auto* object = engine::SceneObject::Create(name, templates);
        auto* scale = object->AddComponent<game::ChangeScaleTween>();
        scale->StartScale = {0, 0, 1};
        scale->FinishScale = {1, 1, 1};
        scale->SetDuration(0.25f);
        scale->SetEaseType(engine::Ease::Linear);
        auto* anim = object->AddComponent<game::TweenAnimationWindow>();
        anim->_openTweens = {scale};
        anim->_closeTweens = {scale};
        return object->AddComponent<game::Window>();
    }

    std::shared_ptr<game::WindowData> Data(const std::string& name, game::Window* windowTemplate) {
        return std::make_shared<game::WindowData>(name, windowTemplate);
    }

    engine::DiContainer container;
    engine::SceneObject* templates = nullptr;
    std::unique_ptr<game::WindowsControllerLogic> controller;
};

}  // namespace windows_test
