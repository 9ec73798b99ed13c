#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/ui/windows/AbstractButton.h"
#include "game/ui/windows/AbstractSlider.h"
#include "game/ui/windows/AbstractToggle.h"
#include "tests/support/EngineFixture.h"

namespace {

struct CountingButton : game::AbstractButton {
    HOG_CLONEABLE(CountingButton)
    int clicks = 0;
    void OnButtonClick() override { ++clicks; }
};
struct RecordingSlider : game::AbstractSlider {
    HOG_CLONEABLE(RecordingSlider)
    std::vector<float> values;
    void OnValueChanged(float v) override { values.push_back(v); }
};
struct RecordingToggle : game::AbstractToggle {
    HOG_CLONEABLE(RecordingToggle)
    std::vector<bool> values;
    void OnValueChanged(bool v) override { values.push_back(v); }
};

class ControlBasesTest : public testing_support::EngineFixture {};

TEST_F(ControlBasesTest, ControlsAreHeardOnlyWhileEnabled) {
    auto* object = engine::SceneObject::Create("Controls");
    auto* button = object->AddComponent<engine::Button>();
    auto* clicks = object->AddComponent<CountingButton>();
    button->Click();
    clicks->SetEnabled(false);
    button->Click();
    clicks->SetEnabled(true);
    button->Click();
    EXPECT_EQ(clicks->clicks, 2);

    auto* slider = engine::SceneObject::Create("Slider")->AddComponent<engine::Slider>();
    auto* sliderBase = slider->gameObject().AddComponent<RecordingSlider>();
    slider->SetValue(0.5f);
    sliderBase->SetEnabled(false);
    slider->SetValue(0.75f);
    EXPECT_EQ(sliderBase->values, std::vector<float>{0.5f});

    auto* toggle = engine::SceneObject::Create("Toggle")->AddComponent<engine::Toggle>();
    auto* toggleBase = toggle->gameObject().AddComponent<RecordingToggle>();
    toggle->SetIsOn(false);
    toggleBase->SetEnabled(false);
    toggle->SetIsOn(true);
    EXPECT_EQ(toggleBase->values, std::vector<bool>{false});
}

}  // namespace
