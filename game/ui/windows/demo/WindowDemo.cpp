#include "game/ui/windows/demo/WindowDemo.h"

#include "engine/di/DiContainer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/tweens/CanvasGroupFadeTween.h"
#include "game/ui/tweens/ChangeScaleTween.h"
#include "game/ui/windows/ButtonPressAnimation.h"
#include "game/ui/windows/CloseCurrentWindowButton.h"
#include "game/ui/windows/OpenWindowButton.h"
#include "game/ui/windows/OpenWindowOnAwake.h"
#include "game/ui/windows/TweenAnimationWindow.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowData.h"
#include "game/ui/windows/WindowInstaller.h"
#include "game/ui/windows/WindowsManagerInstaller.h"

namespace game {

namespace {

using engine::Color;
using engine::UiFactory;

const Color BACKDROP = Color::Rgb(38, 50, 72);
const Color SHADE = Color::Rgb(0, 0, 0, 140);
const Color PANEL = Color::Rgb(250, 244, 230);
const Color INK = Color::Rgb(52, 40, 30);
const Color ACCENT = Color::Rgb(232, 118, 44);
const Color CALM = Color::Rgb(86, 140, 200);

std::shared_ptr<WindowData>& DemoData() {
    static std::shared_ptr<WindowData> data = std::make_shared<WindowData>("Test Window");
    return data;
}

engine::Button* AddButton(const std::string& name, engine::RectTransform* parent, const std::string& label,
                          Color color, engine::Vec2 anchor, engine::Vec2 size = {340, 130}) {
    auto* button = UiFactory::CreateButton(name, parent, label, size, color);
    button->gameObject().GetComponent<engine::RectTransform>()->Place(anchor, size);
    button->gameObject().AddComponent<ButtonPressAnimation>();
    return button;
}

// The window template: a full-screen shade that fades, and a panel that scales up from 0.6.
Window* BuildTemplate(engine::SceneObject* holder) {
    auto* canvas = UiFactory::CreateCanvas("Test Window", 100);
    auto& root = canvas->gameObject();
    root.transform().SetParent(&holder->transform(), false);
    auto* rootRect = root.GetComponent<engine::RectTransform>();
    auto* group = root.AddComponent<engine::CanvasGroup>();

    auto* shade = UiFactory::CreateImage("Shade", rootRect, SHADE);
    shade->rectTransform()->Stretch();

    auto* panel = UiFactory::CreateImage("Panel", rootRect, PANEL);
    panel->rectTransform()->Place({0.5f, 0.5f}, {860, 760});
    auto* title = UiFactory::CreateText("Title", panel->rectTransform(), "Well done!", 84, INK);
    title->SetBold(true);
    title->rectTransform()->Place({0.5f, 1}, {780, 140}, {0, -110});
    auto* body =
        UiFactory::CreateText("Text", panel->rectTransform(),
                              "Every hidden object of this scene was found. Play the next one?", 48, INK);
    body->rectTransform()->Place({0.5f, 0.5f}, {740, 260}, {0, 30});

    auto* next = AddButton("Next", panel->rectTransform(), "Next", ACCENT, {0.5f, 0});
    next->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({190, 120});
    next->gameObject().AddComponent<CloseCurrentWindowButton>();
    auto* later = AddButton("Later", panel->rectTransform(), "Later", CALM, {0.5f, 0});
    later->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({-190, 120});
    later->gameObject().AddComponent<CloseCurrentWindowButton>();

    auto* scale = panel->gameObject().AddComponent<ChangeScaleTween>();
    scale->StartScale = {0.6f, 0.6f, 1};
    scale->FinishScale = {1, 1, 1};
    scale->SetDuration(WINDOW_DEMO_OPEN_TIME);
    scale->SetEaseType(engine::Ease::OutCubic);
    auto* fade = root.AddComponent<CanvasGroupFadeTween>();
    fade->TargetCanvasGroup = group;
    fade->StartAlpha = 0;
    fade->EndAlpha = 1;
    fade->SetDuration(WINDOW_DEMO_OPEN_TIME);
    fade->SetEaseType(engine::Ease::Linear);

    auto* anim = root.AddComponent<TweenAnimationWindow>();
    anim->_openTweens = {scale, fade};
    anim->_closeTweens = {scale, fade};  // closed backward: _closeStraight is false
    auto* window = root.AddComponent<Window>();
    root.AddComponent<WindowInstaller>();
    return window;
}

}  // namespace

std::shared_ptr<const WindowData> WindowDemoData() {
    return DemoData();
}

void BuildWindowDemo(engine::Scene& scene) {
    static WindowsManagerInstaller installer;
    engine::DiContainer::CreateSceneContext(scene, {&installer});

    auto* templates = scene.CreateObject("Templates");
    templates->SetActive(false);
    DemoData()->SetWindowTemplate(BuildTemplate(templates));

    auto* backdrop = UiFactory::CreateCanvas("Backdrop", 0);
    auto* rect = backdrop->gameObject().GetComponent<engine::RectTransform>();
    UiFactory::CreateImage("Background", rect, BACKDROP)->rectTransform()->Stretch();
    auto* caption = UiFactory::CreateText("Caption", rect, "Windows", 64, Color::White());
    caption->rectTransform()->Place({0.5f, 1}, {900, 120}, {0, -160});
    auto* open = AddButton("Open Window", rect, "Open window", ACCENT, {0.5f, 0}, {560, 130});
    open->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 260});
    open->gameObject().AddComponent<OpenWindowButton>()->_window = DemoData();

    auto* opener = engine::SceneObject::Create("Open On Awake");
    opener->SetActive(false);
    opener->AddComponent<OpenWindowOnAwake>()->_window = DemoData();
    opener->SetActive(true);
}

}  // namespace game
