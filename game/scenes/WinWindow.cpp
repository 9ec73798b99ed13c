#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/progression/ProgressViews.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/UiArt.h"
#include "game/ui/tweens/CanvasGroupFadeTween.h"
#include "game/ui/tweens/ChangeScaleTween.h"
#include "game/ui/windows/ButtonPressAnimation.h"
#include "game/ui/windows/TweenAnimationWindow.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowData.h"

namespace game {
using namespace engine;

namespace {
std::shared_ptr<WindowData>& WinData() {
    static auto data = std::make_shared<WindowData>("Win Window");
    return data;
}

Button* WindowButton(RectTransform* parent, const std::string& name, const std::string& label, Vec2 at,
                     Color color) {
    auto* b = UiFactory::CreateButton(name, parent, label, {520, 140}, color);
    b->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {520, 140}, at);
    if (auto* img = b->gameObject().GetComponent<Image>()) {
        img->SetSprite(UiArt::Get("button"));
        img->type = Image::Type::Sliced;
    }
    if (auto* labelText = b->gameObject().FindInChildren("Label"))
        if (auto* t = labelText->GetComponent<Text>()) t->SetFontSize(54);
    b->gameObject().AddComponent<ButtonPressAnimation>();
    return b;
}
}  // namespace

std::shared_ptr<const WindowData> WinWindowData() {
    return WinData();
}

// A dimmed screen with a panel that grows and fades in: title, a word of praise, continue and menu.
SceneObject* BuildWinWindowTemplate(SceneObject* holder) {
    auto* root = SceneObject::Create("Win Window", holder);
    auto* rootRect = root->AddComponent<RectTransform>();
    root->AddComponent<Canvas>()->sortingOrder = 100;
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    auto* group = root->AddComponent<CanvasGroup>();
    group->alpha = 0;

    auto* dim = UiFactory::CreateImage("Dim", rootRect, Color::Rgb(10, 8, 20, 170));
    dim->rectTransform()->Stretch();
    auto* panel = UiFactory::CreateImage("Panel", rootRect, Color::White(), UiArt::Get("panel"));
    panel->type = Image::Type::Sliced;
    panel->rectTransform()->Place({0.5f, 0.5f}, {900, 900});
    auto* title =
        UiFactory::CreateText("Title", panel->rectTransform(), "Level complete!", 76, UiArt::DarkInk);
    title->SetBold(true);
    title->rectTransform()->Place({0.5f, 1}, {820, 130}, {0, -130});
    auto* praise = UiFactory::CreateText("Praise", panel->rectTransform(),
                                         "Every object found. Well spotted!", 46, UiArt::DarkInk);
    praise->rectTransform()->Place({0.5f, 1}, {820, 160}, {0, -280});
    auto* cont = WindowButton(panel->rectTransform(), "Continue Button", "Continue", {0, -60}, UiArt::Green);
    cont->gameObject().AddComponent<ContinueButton>();
    auto* menu = WindowButton(panel->rectTransform(), "Menu Button", "Menu", {0, -240}, UiArt::Accent);
    menu->gameObject().AddComponent<LoadMenuButton>();

    auto* fade = root->AddComponent<CanvasGroupFadeTween>();
    fade->TargetCanvasGroup = group;
    fade->StartAlpha = 0;
    fade->EndAlpha = 1;
    fade->BaseSettings.Duration = 0.3f;
    fade->ExecutionSettings.IgnoreTimeScale = true;
    auto* grow = panel->gameObject().AddComponent<ChangeScaleTween>();
    grow->TransformToChange = &panel->gameObject().transform();
    grow->StartScale = {0.6f, 0.6f, 1};
    grow->FinishScale = {1, 1, 1};
    grow->BaseSettings.Duration = 0.35f;
    grow->BaseSettings.EaseType = Ease::OutBack;
    grow->ExecutionSettings.IgnoreTimeScale = true;
    auto* animation = root->AddComponent<TweenAnimationWindow>();
    animation->_openTweens = {fade, grow};
    animation->_closeTweens = {fade, grow};
    auto* window = root->AddComponent<Window>();
    WinData()->SetWindowTemplate(window);
    return root;
}

}  // namespace game
