#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/di/DiContainer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/BannerComponents.h"
#include "game/progression/LoadingCurtain.h"
#include "game/progression/ProgressViews.h"
#include "game/progression/SceneLoader.h"
#include "game/progression/ThemeButton.h"
#include "game/progression/ThemeLevelsUnlocker.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/UiArt.h"
#include "game/ui/tweens/CanvasGroupFadeTween.h"
#include "game/ui/tweens/ChangeScaleTween.h"
#include "game/ui/windows/ButtonPressAnimation.h"
#include "game/ui/windows/OpenWindowButton.h"
#include "game/ui/windows/WindowsManagerInstaller.h"

namespace game {
using namespace engine;

LevelsContainer MakeLevelsContainer(const GameContent& content) {
    LevelsContainer container;
    container.MainMenu = MENU_SCENE;
    for (auto& t : content.themes) {
        ThemePack pack;
        pack.Name = t.Name;
        pack.PreviewFile = t.Preview;
        pack.NextThemeUnlocksAfter = t.NextThemeUnlocksAfter;
        pack.Levels = t.Levels;
        container.Themes.push_back(pack);
    }
    return container;
}

namespace {

// The loading curtain: a full-screen picture over everything, faded in and out.
SceneObject* BuildCurtain(SceneObject* holder) {
    auto* root = SceneObject::Create("Loading Curtain", holder);
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = 1000;
    root->AddComponent<CanvasScaler>();
    auto* screen = UiFactory::CreateImage("Screen", root->GetComponent<RectTransform>(), UiArt::Backdrop);
    screen->rectTransform()->Stretch();
    auto* group = screen->gameObject().AddComponent<CanvasGroup>();
    group->alpha = 0;
    group->blocksRaycasts = false;
    auto* title = UiFactory::CreateText("Title", screen->rectTransform(), "Loading...", 64, UiArt::Ink);
    title->rectTransform()->Place({0.5f, 0.5f}, {900, 120});
    auto* fade = screen->gameObject().AddComponent<CanvasGroupFadeTween>();
    fade->TargetCanvasGroup = group;
    fade->StartAlpha = 0;
    fade->EndAlpha = 1;
    fade->BaseSettings.Duration = 0.35f;
    fade->ExecutionSettings.IgnoreTimeScale = true;
    auto* curtain = root->AddComponent<LoadingCurtain>();
    curtain->_tween = fade;
    curtain->_group = group;
    return root;
}

// One theme: preview picture, name, "Episode N", and a lock shown while the theme is closed.
SceneObject* BuildThemeButton(SceneObject* holder) {
    auto* root = SceneObject::Create("Theme Button", holder);
    auto* rt = root->AddComponent<RectTransform>();
    rt->SetSizeDelta({900, 400});
    auto* bg = root->AddComponent<Image>();
    bg->SetSprite(UiArt::Get("panel"));
    bg->type = Image::Type::Sliced;
    auto* button = root->AddComponent<Button>();
    auto* element = root->AddComponent<LayoutElement>();
    element->preferredHeight = 400;
    element->preferredWidth = 900;

    auto* preview = UiFactory::CreateImage("Preview", rt);
    preview->rectTransform()->Place({0, 0.5f}, {420, 320}, {240, 0});
    preview->preserveAspect = true;
    preview->raycastTarget = false;
    auto* header = UiFactory::CreateText("Header", rt, "Theme", 60, UiArt::DarkInk);
    header->rectTransform()->Place({0, 0.5f}, {420, 100}, {680, 70});
    header->raycastTarget = false;
    auto* level = UiFactory::CreateText("Level", rt, "Episode 1", 48, UiArt::Accent);
    level->rectTransform()->Place({0, 0.5f}, {420, 80}, {680, -50});
    level->raycastTarget = false;

    auto* locked = UiFactory::CreateImage("Locked", rt, Color::Rgb(20, 20, 30, 170));
    locked->rectTransform()->Stretch(12, 12, 12, 12);
    locked->raycastTarget = false;
    auto* lockText = UiFactory::CreateText("Lock", locked->rectTransform(), "Locked", 56, UiArt::Ink);
    lockText->rectTransform()->Place({0.5f, 0.5f}, {600, 100});
    lockText->raycastTarget = false;
    locked->gameObject().SetActive(false);

    auto* pulse = root->AddComponent<ChangeScaleTween>();
    pulse->TransformToChange = &root->transform();
    pulse->StartScale = {1, 1, 1};
    pulse->FinishScale = {1.05f, 1.05f, 1};
    pulse->BaseSettings.Duration = 0.5f;
    pulse->LoopSettings.LoopCount = 5;
    pulse->LoopSettings.LoopType = LoopType::Yoyo;

    auto* theme = root->AddComponent<ThemeButton>();
    theme->_header = header;
    theme->_levelNum = level;
    theme->_icon = preview;
    theme->_tween = pulse;
    theme->_lockedObjects.emplace_back(&locked->gameObject());
    (void)button;
    return root;
}

}  // namespace

GameTemplates BuildTemplates() {
    GameTemplates t;
    auto& persistent = Engine::Current().PersistentScene();
    // Originals are never injected (their copies are, from the container that makes them).
    auto initializer = std::move(persistent.componentInitializer);
    persistent.componentInitializer = nullptr;
    auto* holder = persistent.CreateObject("Templates");
    holder->SetActive(false);  // originals never wake; their copies do
    t.holder = holder;
    t.curtain = BuildCurtain(holder);
    t.themeButton = BuildThemeButton(holder);
    t.winWindow = BuildWinWindowTemplate(holder);
    t.adScreen = BuildFakeAdScreenTemplate(holder);
    t.shopWindow = BuildShopWindowTemplate(holder);
    persistent.componentInitializer = std::move(initializer);
    return t;
}

void BuildLaunchScene(Scene& scene) {
    DiContainer::CreateSceneContext(scene);
    auto* cam = scene.CreateObject("Main Camera");
    cam->AddComponent<Camera>()->backgroundColor = UiArt::Backdrop;
    scene.CreateObject("Initial Launch")->AddComponent<InitialLaunch>();
}

void BuildMenuScene(Scene& scene, const GameTemplates& templates) {
    // The windows controller, for the shop.
    WindowsManagerInstaller windows;
    DiContainer::CreateSceneContext(scene, {&windows});
    auto* cam = scene.CreateObject("Main Camera");
    cam->AddComponent<Camera>()->backgroundColor = UiArt::Backdrop;

    auto* canvas = UiFactory::CreateCanvas("Menu Canvas", 0, {1080, 1920}, 0.5f);
    auto* root = canvas->rectTransform();
    auto* bg = UiFactory::CreateImage("Background", root, UiArt::Backdrop);
    bg->rectTransform()->Stretch();
    auto* title = UiFactory::CreateText("Title", root, "Hidden Treasures", 96, UiArt::Ink);
    title->rectTransform()->Place({0.5f, 1}, {1000, 160}, {0, -160});
    title->SetBold(true);
    auto* progress = UiFactory::CreateText("Levels", root, "", 56, UiArt::Accent);
    progress->rectTransform()->Place({0.5f, 1}, {800, 90}, {0, -280});
    progress->gameObject().AddComponent<LevelsView>();
    BuildCurrencyCounter(*root, "Coins", SoftCurrency(), {1, 1}, {-165, -70});

    auto* scroll = UiFactory::CreateScrollView("Themes", root, false, true);
    auto* scrollRect = scroll->gameObject().GetComponent<RectTransform>();
    scrollRect->SetAnchors({0, 0}, {1, 1});
    // Room below the themes for the shop button and the banner.
    scrollRect->SetOffsetMin({60, 400});
    scrollRect->SetOffsetMax({-60, -360});
    if (auto* img = scroll->gameObject().GetComponent<Image>()) img->color = Color::Clear();
    auto* content = scroll->content.Get();
    auto* layout = content->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->spacing = 40;
    layout->padding = {0, 0, 20, 20};
    layout->childAlignment = TextAnchor::UpperCenter;
    auto* fitter = content->gameObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;

    scene.CreateObject("Banner")->AddComponent<OpenBannerOnStart>()->_placement = "Menu";
    // The shop button sits above the banner while it shows.
    auto* bottom = UiFactory::CreateRect("Bottom Bar", root);
    bottom->SetAnchors({0, 0}, {1, 0});
    bottom->SetPivot({0.5f, 0});
    bottom->SetSizeDelta({0, 200});
    bottom->gameObject().AddComponent<ChangePositionByBanner>()->_defaultPosition = 20;
    auto* shop = UiFactory::CreateButton("Shop Button", bottom, "Shop", {460, 150}, Color::White());
    shop->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {460, 150});
    if (auto* img = shop->gameObject().GetComponent<Image>()) {
        img->SetSprite(UiArt::Get("button_green"));
        img->type = Image::Type::Sliced;
    }
    if (auto* label = shop->gameObject().FindInChildren("Label"))
        if (auto* t = label->GetComponent<Text>()) {
            t->SetFontSize(60);
            t->SetBold(true);
        }
    shop->gameObject().AddComponent<ButtonPressAnimation>();
    shop->gameObject().AddComponent<OpenWindowButton>()->_window = ShopWindowData();

    auto* unlocker = scene.CreateObject("Theme Levels Unlocker")->AddComponent<ThemeLevelsUnlocker>();
    unlocker->_parent = &content->gameObject();
    if (auto* t = templates.themeButton.Get()) unlocker->_template = t->GetComponent<ThemeButton>();
}

}  // namespace game
