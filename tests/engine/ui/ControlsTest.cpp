#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

using Controls = ui_test::UiFixture;

TEST_F(Controls, ButtonClicksOnlyWhenInteractableAndReleasedOverIt) {
    Canvas* canvas = MakeCanvas("Canvas");
    Button* button =
        UiFactory::CreateButton("Button", Root(canvas), "Buy", {200, 100});  // 260..460 x 590..690
    auto* image = button->gameObject().GetComponent<Image>();
    int clicks = 0;
    auto sub = button->onClick.Subscribe([&] { ++clicks; });

    // Pressed look while held.
    platform.PointerDown(1, {360, 640});
    Step();
    EXPECT_TRUE(button->isPressed());
    EXPECT_EQ(image->tint(), button->pressedColor);
    // Released away from the button: no click.
    platform.PointerMove(1, {600, 640});
    Step();
    platform.PointerUp(1, {600, 640});
    Step();
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->isPressed());
    EXPECT_EQ(image->tint(), button->normalColor);

    Tap({360, 640});
    EXPECT_EQ(clicks, 1);

    // Not interactable: no click, and the disabled look (tint and grey-out) shows.
    button->interactable = false;
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(image->tint(), button->disabledColor);
    EXPECT_FLOAT_EQ(image->greyscale, 1);
    button->interactable = true;
    Step();
    EXPECT_FLOAT_EQ(image->greyscale, 0);

    // A canvas group above that is not interactable disables it too, and a clicked handler may destroy it.
    auto* group = canvas->gameObject().AddComponent<CanvasGroup>();
    group->interactable = false;
    Tap({360, 640});
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    auto destroyer = button->onClick.Subscribe([&] { SceneObject::Destroy(&button->gameObject()); });
    Tap({360, 640});
    EXPECT_EQ(clicks, 2);
    Tap({360, 640});
    EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, ToggleFlipsAndShowsItsMark) {
    Canvas* canvas = MakeCanvas("Canvas");
    Toggle* toggle = UiFactory::CreateToggle("Sound", Root(canvas), "Sound", true);
    std::vector<bool> values;
    auto sub = toggle->onValueChanged.Subscribe([&](bool on) { values.push_back(on); });
    Vec2 box = toggle->targetGraphic->rectTransform()->worldRect().Center();
    Tap(box);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(toggle->graphic->enabled());
    Tap(box);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(toggle->graphic->enabled());
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(values.size(), 2u);
}

TEST_F(Controls, SliderFollowsPressAndDragAndMovesItsFill) {
    Canvas* canvas = MakeCanvas("Canvas");
    Slider* slider = UiFactory::CreateSlider("Volume", Root(canvas), {600, 60});  // x 60..660
    slider->minValue = 0;
    slider->maxValue = 10;
    std::vector<float> values;
    auto sub = slider->onValueChanged.Subscribe([&](float v) { values.push_back(v); });
    platform.PointerDown(1, {60 + 150, 640});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
    platform.PointerMove(1, {60 + 450, 640});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 7.5f);
    platform.PointerMove(1, {2000, 640});  // clamped
    Step();
    platform.PointerUp(1, {2000, 640});
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 10);
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10}));
    slider->wholeNumbers = true;
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    Step();
    EXPECT_FLOAT_EQ(slider->fillRect->worldRect().w, 600 * 0.3f);
    EXPECT_NEAR(slider->handleRect->worldRect().Center().x, 60 + 180, 1e-3f);
}

}  // namespace

namespace {

// Screens make their rows from templates: a copy must be a working, separate control.
TEST_F(Controls, AnInstantiatedTemplateIsLaidOutAndClicksOnItsOwn) {
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* row = UiFactory::CreateRect("Row", Root(canvas));
    row->Place({0, 0}, {720, 200}, {0, 0}, {0, 0});
    auto* layout = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 20;
    Button* original = UiFactory::CreateButton("Template", Root(canvas), "Slot", {200, 100});
    original->gameObject().SetActive(false);

    std::vector<Button*> copies;
    std::vector<int> clicks(3, 0);
    std::vector<Subscription> subs;
    for (int i = 0; i < 3; ++i) {
        SceneObject* copy = SceneObject::Instantiate(original->gameObject(), &row->gameObject());
        copy->SetActive(true);
        auto* b = copy->GetComponent<Button>();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->targetGraphic.Get(), copy->GetComponent<Graphic>())
            << "the copy's look is its own image";
        subs.push_back(b->onClick.Subscribe([&clicks, i] { ++clicks[i]; }));
        copies.push_back(b);
    }
    Step();
    Rect third = copies[2]->gameObject().GetComponent<RectTransform>()->worldRect();
    EXPECT_FLOAT_EQ(third.x, 2 * 220);
    Tap(third.Center());
    EXPECT_EQ(clicks, (std::vector<int>{0, 0, 1}));
    Text* label = copies[2]->gameObject().FindInChildren("Label")->GetComponent<Text>();
    EXPECT_EQ(label->text(), "Slot");
    EXPECT_NEAR(label->rectTransform()->worldRect().Center().x, third.Center().x, 1e-3f);
}

}  // namespace
