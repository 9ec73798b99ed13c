#include "game/level/panel/PanelBuilder.h"

#include <memory>

#include "engine/assets/Assets.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UiFactory.h"
#include "game/level/panel/Bubble.h"
#include "game/level/panel/CollectableObjectUI.h"
#include "game/level/panel/CollectableObjectsListUI.h"
#include "game/level/panel/CollectedEffect.h"
#include "game/level/panel/LevelProgressbar.h"
#include "game/level/panel/ProgressText.h"
#include "game/scenes/UiArt.h"
#include "game/support/pool/IObjectPool.h"
#include "game/support/pool/ObjectPoolInstaller.h"
#include "game/support/pool/ObjectReturnerAtPool.h"
#include "game/ui/tweens/ImageFillAmountTween.h"

namespace game {
using namespace engine;

namespace {

constexpr float PANEL_HEIGHT = 250;
constexpr float SLOT_SIZE = 200;
constexpr float ICON_SIZE = 136;
constexpr float TOP_BAR_HEIGHT = 150;  // the level title bar above the progress bar

Image* MakeImage(const std::string& name, RectTransform* parent, SpritePtr sprite,
                 Color color = Color::White()) {
    Image* image = UiFactory::CreateImage(name, parent, color, sprite);
    if (sprite && sprite->border != std::array<float, 4>{0, 0, 0, 0}) image->type = Image::Type::Sliced;
    image->raycastTarget = false;
    return image;
}

CollectableObjectUI* BuildSlotTemplate(RectTransform& parent) {
    Image* back = MakeImage("Slot Template", &parent, UiArt::Get("slot"));
    RectTransform* rect = back->rectTransform();
    rect->Place({0, 0.5f}, {SLOT_SIZE, SLOT_SIZE});
    auto* slot = back->gameObject().AddComponent<CollectableObjectUI>();
    slot->_back = back;
    slot->_completed = UiArt::Get("slot_done");

    Image* icon = MakeImage("Icon", rect, nullptr);
    icon->rectTransform()->Place({0.5f, 0.5f}, {ICON_SIZE, ICON_SIZE}, {0, 14});
    icon->preserveAspect = true;
    slot->_icon = icon;

    Text* count = UiFactory::CreateText("Count", rect, "0/0", 38, UiArt::DarkInk);
    count->rectTransform()->Place({0.5f, 0}, {SLOT_SIZE, 50}, {0, 30});
    count->SetBold(true);
    count->raycastTarget = false;
    slot->_countText = count;

    Image* mark = MakeImage("Check", rect, UiArt::Get("check"));
    mark->rectTransform()->Place({1, 1}, {72, 72}, {-22, -22});
    mark->gameObject().SetActive(false);
    slot->_mark = mark;

    back->gameObject().SetActive(false);
    return slot;
}

CollectableObjectsListUI* BuildPanel(RectTransform& safeArea, LevelHud& hud) {
    Image* frame = MakeImage("Item Panel", &safeArea, UiArt::Get("panel"));
    frame->raycastTarget = true;  // taps on the panel are not taps on the map
    RectTransform* panelRect = frame->rectTransform();
    panelRect->SetAnchors({0, 0}, {1, 0});
    panelRect->SetPivot({0.5f, 0});
    panelRect->SetSizeDelta({-20, PANEL_HEIGHT});
    panelRect->SetAnchoredPosition({0, 10});

    ScrollRect* scroll = UiFactory::CreateScrollView("Item Scroll", panelRect, true, false);
    RectTransform* scrollRect = RectTransform::Of(*scroll);
    scrollRect->Stretch(22, 22, 22, 22);
    if (auto* background = scroll->gameObject().GetComponent<Image>())
        background->color = Color::Rgb(0, 0, 0, 0);
    scroll->movementType = ScrollRect::MovementType::Clamped;

    RectTransform* content = scroll->content.Get();
    auto* row = content->gameObject().AddComponent<HorizontalLayoutGroup>();
    row->spacing = 14;
    row->padding = {10, 10, 0, 0};
    row->childAlignment = TextAnchor::MiddleLeft;
    auto* fitter = content->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;

    auto* panel = frame->gameObject().AddComponent<CollectableObjectsListUI>();
    panel->_scroll = scroll;
    panel->_itemsParent = content;
    panel->_slotTemplate = BuildSlotTemplate(*panelRect);
    hud.scroll = scroll;
    return panel;
}

void BuildProgress(RectTransform& safeArea, LevelHud& hud) {
    RectTransform* bar = UiFactory::CreateRect("Level Progress", &safeArea);
    bar->Place({0.5f, 1}, {700, 64}, {-110, -(TOP_BAR_HEIGHT + 30)}, {0.5f, 1});
    MakeImage("Track", bar, nullptr, Color::Rgb(30, 24, 18, 170))->rectTransform()->Stretch();
    // A flat colour: a filled part of a one-pixel picture would sample less than a pixel.
    Image* fill = MakeImage("Fill", bar, nullptr, UiArt::Green);
    fill->rectTransform()->Stretch(6, 6, 6, 6);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    auto* tween = fill->gameObject().AddComponent<ImageFillAmountTween>();
    tween->TargetImage = fill;
    tween->BaseSettings.Duration = 0.4f;
    auto* progressbar = bar->gameObject().AddComponent<LevelProgressbar>();
    progressbar->_progressbarTween = tween;

    Text* text = UiFactory::CreateText("Progress Text", &safeArea, "", 44, UiArt::Ink);
    text->rectTransform()->Place({0.5f, 1}, {260, 64}, {370, -(TOP_BAR_HEIGHT + 30)}, {0.5f, 1});
    text->SetBold(true);
    text->raycastTarget = false;
    hud.progressText = text->gameObject().AddComponent<ProgressText>();
    hud.progressText->_countText = text;
    hud.progressbar = progressbar;
}

CollectedEffect* BuildEffect(RectTransform& canvasRoot) {
    // Labels sit at screen points of the map, so their layer covers the whole screen.
    RectTransform* layer = UiFactory::CreateRect("Collect Labels", &canvasRoot);
    layer->Stretch();

    Image* back = MakeImage("Bubble", layer, UiArt::Get("panel"));
    RectTransform* rect = back->rectTransform();
    rect->Place({0, 0}, {300, 130}, {}, {0.5f, -0.2f});
    auto* bubble = back->gameObject().AddComponent<Bubble>();
    Text* name = UiFactory::CreateText("Name", rect, "", 34, UiArt::DarkInk);
    name->rectTransform()->Place({0.5f, 1}, {280, 50}, {0, -18}, {0.5f, 1});
    name->raycastTarget = false;
    Text* count = UiFactory::CreateText("Count", rect, "", 40, UiArt::DarkInk);
    count->rectTransform()->Place({0.5f, 0}, {280, 54}, {0, 16}, {0.5f, 0});
    count->SetBold(true);
    count->raycastTarget = false;
    bubble->_name = name;
    bubble->_count = count;
    back->gameObject().AddComponent<ObjectReturnerAtPool>()->_lifeTime = 1.0f;
    back->gameObject().SetActive(false);

    auto* effect = layer->gameObject().AddComponent<CollectedEffect>();
    effect->_bubble = std::make_shared<PoolableObjectData>(&back->gameObject());
    effect->_touchSound = Assets::LoadClip("sounds/pick.wav");
    effect->_audioSettings.Volume = 0.8f;
    effect->_bubbleParent = layer;
    return effect;
}

}  // namespace

LevelHud BuildLevelHud(RectTransform& canvasRoot) {
    // The labels come from a pool; a level scene that binds none gets one here.
    if (Scene* scene = canvasRoot.gameObject().scene())
        if (DiContainer* context = DiContainer::SceneContext(*scene);
            context && !context->HasBinding<IObjectPool>()) {
            ObjectPoolInstaller pool;
            context->Install(pool);
        }

    LevelHud hud;
    RectTransform* safeArea = UiFactory::CreateRect("HUD Safe Area", &canvasRoot);
    Vec2 anchorMin, anchorMax;
    Screen::SafeAreaAnchors(anchorMin, anchorMax);
    safeArea->SetAnchors(anchorMin, anchorMax);
    safeArea->SetSizeDelta({0, 0});
    safeArea->SetAnchoredPosition({0, 0});

    hud.effect = BuildEffect(canvasRoot);
    BuildProgress(*safeArea, hud);
    hud.panel = BuildPanel(*safeArea, hud);
    return hud;
}

}  // namespace game
