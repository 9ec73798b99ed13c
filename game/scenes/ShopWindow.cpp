/*
 * Builds the shop pop-up as an inactive template and supplies the WindowData through which it is
 * opened. One shared data object links the two: buttons receive it from ShopWindowData, and
 * BuildShopWindowTemplate attaches the finished Window to it. The entries are made from the
 * boosters bound in the app container at the moment the template is built. BuildEntry lays out
 * each one and hands its texts, pictures and buttons to the view components, which get the same
 * booster data.
 */
#include "engine/di/DiContainer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GreyscaleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ads/HogRvButton.h"
#include "game/boosters/BoosterShopView.h"
#include "game/currency/CurrencyInstaller.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/UiArt.h"
#include "game/ui/tweens/CanvasGroupFadeTween.h"
#include "game/ui/tweens/ChangeScaleTween.h"
#include "game/ui/windows/ButtonPressAnimation.h"
#include "game/ui/windows/CloseCurrentWindowButton.h"
#include "game/ui/windows/TweenAnimationWindow.h"
#include "game/ui/windows/Window.h"
#include "game/ui/windows/WindowData.h"

namespace game {
using namespace engine;

namespace {
// The static is created on the first call and shared afterwards, so it does not matter whether a
// button or the template builder asks first.
std::shared_ptr<WindowData>& ShopData() {
    static auto data = std::make_shared<WindowData>("Shop Window");
    return data;
}

// White is the neutral tint: the picture keeps its own colours.
Image* Picture(const std::string& name, RectTransform* parent, const std::string& picture, Vec2 anchor,
               Vec2 size, Vec2 at) {
    auto* image = UiFactory::CreateImage(name, parent, Color::White(), UiArt::Get(picture));
    image->rectTransform()->Place(anchor, size, at);
    return image;
}

// Labels never take touches, so one placed on a button does not get in the way of the press.
Text* Label(const std::string& name, RectTransform* parent, const std::string& text, int size, Color color,
            Vec2 anchor, Vec2 box, Vec2 at, TextAnchor alignment = TextAnchor::MiddleLeft) {
    auto* t = UiFactory::CreateText(name, parent, text, size, color);
    t->alignment = alignment;
    t->raycastTarget = false;
    t->rectTransform()->Place(anchor, box, at);
    return t;
}

// A sliced picture button with a label, pressed with a little squash.
Button* PictureButton(const std::string& name, RectTransform* parent, const std::string& picture,
                      const std::string& label, Vec2 anchor, Vec2 size, Vec2 at) {
    auto* image = Picture(name, parent, picture, anchor, size, at);
    image->type = Image::Type::Sliced;
    auto* button = image->gameObject().AddComponent<Button>();
    // The picture is both the button's touch area and the graphic it works on.
    button->targetGraphic = image;
    // An empty text creates no "Label" child at all, as with the close button, so code that looks
    // the child up by name must expect null.
    if (!label.empty())
        Label("Label", image->rectTransform(), label, 50, UiArt::Ink, {0.5f, 0.5f}, size, {0, 4},
              TextAnchor::MiddleCenter)
            ->SetBold(true);
    image->gameObject().AddComponent<ButtonPressAnimation>();
    return button;
}

// One booster: icon, name, count, price with the buy button, or the free-by-video button.
void BuildEntry(RectTransform& list, const BoostDataPtr& booster, const CurrencyDataPtr& tickets, int index) {
    const Vec2 size{880, 300};
    auto* entry = UiFactory::CreateImage("Entry " + booster->Id(), &list, Color::Rgb(255, 246, 228),
                                         UiArt::Get("panel"));
    entry->type = Image::Type::Sliced;
    entry->raycastTarget = false;
    // Entries go down from the top of the list in steps of 330, the height of 300 plus a gap of
    // 30: y is -150, -480, -810 for indexes 0, 1, 2. Nothing here scrolls. Four entries take 1290
    // units, while five would take 1620 and run past the 1400 unit panel.
    entry->rectTransform()->Place({0.5f, 1}, size, {0, -150 - index * (size.y + 30)});
    auto* rect = entry->rectTransform();

    auto* icon = UiFactory::CreateImage("Icon", rect, Color::White(), booster->Icon);
    icon->rectTransform()->Place({0, 0.5f}, {200, 200}, {140, 0});
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    auto* name =
        Label("Name", rect, booster->DisplayName(), 52, UiArt::DarkInk, {0, 0.5f}, {400, 70}, {470, 80});
    name->SetBold(true);
    auto* boosterView = entry->gameObject().AddComponent<BoosterView>();
    boosterView->_boosterData = booster;
    boosterView->_nameText = name;
    boosterView->_icon = icon;
    auto* count = Label("Count", rect, "", 40, UiArt::DarkInk, {0, 0.5f}, {400, 60}, {470, 14});
    auto* countView = entry->gameObject().AddComponent<BoosterCountView>();
    countView->_boosterData = booster;
    countView->_countFormat = "You have {0}";
    countView->_countText = count;

    auto* tag = Picture("Price", rect, "price_tag", {0, 0.5f}, {230, 84}, {385, -78});
    tag->type = Image::Type::Sliced;
    tag->raycastTarget = false;
    auto* coin = Picture("Coin", tag->rectTransform(), "coin", {0, 0.5f}, {60, 60}, {46, 0});
    coin->raycastTarget = false;
    auto* cost = Label("Cost", tag->rectTransform(), "", 44, UiArt::DarkInk, {0, 0.5f}, {130, 70}, {150, 2});
    cost->SetBold(true);

    // The buy and video buttons have the same place and size, so only one of them should be active
    // at a time. The video button is switched off below, and BoosterShopView receives both.
    auto* buy = PictureButton("Buy Button", rect, "button_green", "Buy", {1, 0.5f}, {250, 130}, {-155, 0});
    auto* rv = PictureButton("Video Button", rect, "button_blue", "Free", {1, 0.5f}, {250, 130}, {-155, 0});
    auto* video = Picture("Video", rv->gameObject().GetComponent<RectTransform>(), "video_icon", {0, 0.5f},
                          {76, 76}, {50, 2});
    video->raycastTarget = false;
    // Narrows the text from the button's 250 units to 150 and shifts it right by 36, which makes
    // room for the video icon on the left.
    if (auto* labelObject = rv->gameObject().FindInChildren("Label"))
        labelObject->GetComponent<RectTransform>()->Place({0.5f, 0.5f}, {150, 130}, {36, 4});
    auto* rvButton = rv->gameObject().AddComponent<HogRvButton>();
    rvButton->Placement = "Shop";
    // May be null when the app has no GameCurrencies bound.
    rvButton->_ticketsData = tickets;
    rv->gameObject().SetActive(false);

    auto* view = entry->gameObject().AddComponent<BoosterShopView>();
    view->_targetBooster = booster;
    view->_rvButton = rvButton;
    view->_buyButton = buy;
    view->_costText = cost;
    view->_costRoot = tag->rectTransform();
    view->_currencyIcon = coin;
    // The buy button, the price tag and the coin each get their own effect, collected in the view
    // so it can treat them as one group. The video button is left out.
    for (Image* greyed : {buy->gameObject().GetComponent<Image>(), tag, coin})
        view->_effects.emplace_back(greyed->gameObject().AddComponent<GreyscaleEffect>());
}
}  // namespace

// The same object that the template is attached to, but read-only for callers.
std::shared_ptr<const WindowData> ShopWindowData() {
    return ShopData();
}

SceneObject* BuildShopWindowTemplate(SceneObject* holder) {
    auto* root = SceneObject::Create("Shop Window", holder);
    auto* rootRect = root->AddComponent<RectTransform>();
    // Above the level's interface (10), because a booster button can open the shop there, and
    // below the loading curtain (1000).
    root->AddComponent<Canvas>()->sortingOrder = 120;
    root->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    auto* group = root->AddComponent<CanvasGroup>();
    // Matches the start of the fade, so a fresh copy does not flash up before its opening tween
    // runs.
    group->alpha = 0;

    auto* dim = UiFactory::CreateImage("Dim", rootRect, Color::Rgb(10, 8, 20, 170));
    dim->rectTransform()->Stretch();
    auto* panel = UiFactory::CreateImage("Panel", rootRect, Color::White(), UiArt::Get("window_frame"));
    panel->type = Image::Type::Sliced;
    panel->rectTransform()->Place({0.5f, 0.5f}, {960, 1400}, {0, -30});
    auto* panelRect = panel->rectTransform();
    auto* header = Picture("Header", panelRect, "window_header", {0.5f, 1}, {660, 160}, {0, 10});
    header->type = Image::Type::Sliced;
    header->raycastTarget = false;
    Label("Title", header->rectTransform(), "Shop", 72, UiArt::Ink, {0.5f, 0.5f}, {600, 120}, {0, 10},
          TextAnchor::MiddleCenter)
        ->SetBold(true);
    auto* close =
        PictureButton("Close Button", panelRect, "close_button", "", {1, 1}, {120, 120}, {-40, -40});
    close->gameObject().AddComponent<CloseCurrentWindowButton>();
    BuildCurrencyCounter(*panelRect, "Coins", SoftCurrency(), {0.5f, 1}, {0, -170});

    auto* list = UiFactory::CreateRect("Entries", panelRect);
    list->Stretch(0, 0, 0, 220);
    // Both lookups happen once, while the template is built. The currencies and boosters must be
    // bound in the app container by then, and boosters added to the list later get no entry.
    auto* roles = DiContainer::App().TryResolve<GameCurrencies>();
    // Without a booster list the window is still built, just with no entries.
    if (auto* boosts = DiContainer::App().TryResolve<BoostDataList>()) {
        // Moves on only for boosters that exist, so an empty pointer in the list leaves no gap
        // between entries.
        int index = 0;
        for (const auto& booster : *boosts)
            if (booster) BuildEntry(*list, booster, roles ? roles->Tickets : nullptr, index++);
    }

    auto* fade = root->AddComponent<CanvasGroupFadeTween>();
    fade->TargetCanvasGroup = group;
    fade->StartAlpha = 0;
    fade->EndAlpha = 1;
    fade->BaseSettings.Duration = 0.25f;
    fade->ExecutionSettings.IgnoreTimeScale = true;
    // The scale tween is on the panel and the fade is on the root. The dim layer thus covers the
    // full screen from the start while the panel grows inside it.
    auto* grow = panel->gameObject().AddComponent<ChangeScaleTween>();
    grow->TransformToChange = &panel->gameObject().transform();
    grow->StartScale = {0.7f, 0.7f, 1};
    grow->FinishScale = {1, 1, 1};
    grow->BaseSettings.Duration = 0.3f;
    // This easing goes slightly past full size before settling at 1, which gives the panel a small
    // bounce.
    grow->BaseSettings.EaseType = Ease::OutBack;
    grow->ExecutionSettings.IgnoreTimeScale = true;
    auto* animation = root->AddComponent<TweenAnimationWindow>();
    animation->_openTweens = {fade, grow};
    // Opening and closing use the same two tweens, so a change to their timing affects both
    // directions.
    animation->_closeTweens = {fade, grow};
    auto* window = root->AddComponent<Window>();
    // Until this runs, the shared data has no window to show. Build the template before anything
    // can open the shop.
    ShopData()->SetWindowTemplate(window);
    return root;
}

}  // namespace game
