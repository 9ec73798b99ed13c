#include <cmath>
#include <map>
#include <memory>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/analytics/PercentAnalyticSender.h"
#include "game/boosters/BoostInstallers.h"
#include "game/camera/CameraDragHandler.h"
#include "game/camera/CameraOffsetSettings.h"
#include "game/camera/CameraZoomHandler.h"
#include "game/camera/InputHandler.h"
#include "game/camera/MovementArea.h"
#include "game/events/LevelEventsReport.h"
#include "game/level/activation/SegmentsCreator.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/level/flow/LevelEnd.h"
#include "game/level/flow/LevelInitialize.h"
#include "game/level/flow/LevelInstaller.h"
#include "game/level/flow/LevelProgressionInstaller.h"
#include "game/level/flow/LevelSounds.h"
#include "game/level/flow/Mask.h"
#include "game/level/items/CollectableObject.h"
#include "game/level/items/CollectableObjectsList.h"
#include "game/level/items/InteractiveObject.h"
#if __has_include("game/level/panel/PanelBuilder.h")
#include "game/level/panel/PanelBuilder.h"
#define HOG_HAS_PANEL 1
#endif
#include "game/content/ContentLoader.h"
#include "game/level/wrongtap/WrongObject.h"
#include "game/level/wrongtap/WrongTapEffect.h"
#include "game/level/wrongtap/WrongTapLogic.h"
#include "game/progression/ProgressViews.h"
#include "game/progression/SceneLoader.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/UiArt.h"
#include "game/ui/tweens/ChangeAnchoredPositionTween.h"
#include "game/ui/windows/WindowData.h"
#include "game/ui/windows/WindowsManagerInstaller.h"

namespace game {
using namespace engine;

namespace {

// The convex outline of the picture in the object's local units, so a tap next to it is a wrong tap.
std::vector<Vec2> HullToLocal(const Sprite& s) {
    std::vector<Vec2> out;
    for (auto& p : s.hull)
        out.push_back({(p.x - s.rect.w * s.pivot.x) / s.pixelsPerUnit,
                       (s.rect.h * (1 - s.pivot.y) - p.y) / s.pixelsPerUnit});
    return out;
}

SceneObject* MakeSprite(const std::string& name, SceneObject* parent, SpritePtr sprite, Vec2 position,
                        float scale, float rotation, int order) {
    auto* o = SceneObject::Create(name, parent);
    o->transform().SetLocalPosition({position.x, position.y, 0});
    o->transform().SetLocalScale({scale, scale, 1});
    o->transform().SetLocalRotation(rotation);
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite = std::move(sprite);
    sr->sortingOrder = order;
    return o;
}

int CellOf(const LevelDefinition& l, Vec2 p) {
    const Rect& r = l.mapRect;
    int i = static_cast<int>(std::floor((p.x - r.x) / (r.w / l.segmentColumns)));
    int j = static_cast<int>(std::floor((r.yMax() - p.y) / (r.h / l.segmentRows)));
    i = std::clamp(i, 0, l.segmentColumns - 1);
    j = std::clamp(j, 0, l.segmentRows - 1);
    return SegmentsCreator::CellIndex(i, j, l.segmentRows);
}

// Top bar: menu button, level title; the end-of-level curtain that slides in before the win window.
void BuildTopBar(RectTransform& root) {
    auto* bar = UiFactory::CreateImage("Top Bar", &root, Color::Rgb(30, 24, 18, 150));
    bar->rectTransform()->SetAnchors({0, 1}, {1, 1});
    bar->rectTransform()->SetPivot({0.5f, 1});
    bar->rectTransform()->SetSizeDelta({0, 150});
    bar->rectTransform()->SetAnchoredPosition({0, 0});
    auto* title = UiFactory::CreateText("Level Name", bar->rectTransform(), "", 46, UiArt::Ink);
    title->rectTransform()->Stretch(200, 60, 280, 0);
    title->gameObject().AddComponent<LevelNameView>();
    title->raycastTarget = false;
    auto* menu =
        UiFactory::CreateButton("Menu Button", bar->rectTransform(), "Menu", {170, 90}, UiArt::Accent);
    menu->gameObject().GetComponent<RectTransform>()->Place({0, 1}, {170, 90}, {105, -55});
    menu->gameObject().AddComponent<LoadMenuButton>();
    BuildCurrencyCounter(*bar->rectTransform(), "Coins", SoftCurrency(), {1, 1}, {-145, -55});
}

Mask* BuildEndCurtain(RectTransform& root) {
    auto* veil = UiFactory::CreateImage("End Curtain", &root, Color::Rgb(20, 16, 30, 200));
    veil->rectTransform()->Stretch();
    veil->raycastTarget = false;
    auto* slide = veil->gameObject().AddComponent<ChangeAnchoredPositionTween>();
    slide->TransformToChange = veil->rectTransform();
    slide->StartPosition = {0, 4000, 0};
    slide->FinishPosition = {0, 0, 0};
    slide->BaseSettings.Duration = 2.0f;
    slide->BaseSettings.EaseType = Ease::OutCubic;
    veil->rectTransform()->SetAnchoredPosition({0, 4000});
    auto* mask = veil->gameObject().AddComponent<Mask>();
    mask->_tween = slide;
    return mask;
}

}  // namespace

void BuildLevelScene(Scene& scene, const LevelDefinition& level) {
    LevelProgressionInstaller progression;
    LevelInstaller installer;
    // The windows controller, so the level end opens its win window.
    WindowsManagerInstaller windows;
    // The boosters' settings as configured (the defaults when the app carries none).
    BoostInstaller defaultBoosters;
    BoostInstaller* boosters = DiContainer::App().TryResolve<BoostInstaller>();
    DiContainer& ctx = DiContainer::CreateSceneContext(
        scene, {&progression, &installer, &windows, boosters ? boosters : &defaultBoosters});

    // Everything is built under an inactive root and injected once all of it is bound, so no
    // component wakes before its services exist.
    auto* root = scene.CreateObject("Level");
    root->SetActive(false);

    // Interface: the touch catcher over the whole screen, the HUD above it.
    auto* canvasObject = SceneObject::Create("Level Canvas", root);
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>()->sortingOrder = 10;
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->matchWidthOrHeight = 0.5f;
    auto* canvasRect = canvasObject->GetComponent<RectTransform>();
    auto* input = InputHandler::CreateOverlay(canvasRect);
    ctx.Bind<InputHandler>().FromInstance(*input);
    WrongTapEffect::Create(canvasRect);
    BuildTopBar(*canvasRect);
#ifdef HOG_HAS_PANEL
    BuildLevelHud(*canvasRect);
#endif
    Mask* mask = BuildEndCurtain(*canvasRect);
    ctx.Bind<Mask>().FromInstance(*mask);

    // The map: background with the wrong-tap object, the cells, the hidden objects and the clutter.
    auto atlas = Assets::LoadAtlas(ContentLoader::OBJECTS_ATLAS);
    auto* map = SceneObject::Create("Map", root);
    auto* background = SceneObject::Create("Background", map);
    background->transform().SetLocalPosition({level.mapRect.Center().x, level.mapRect.Center().y, 0});
    auto* bgSprite = background->AddComponent<SpriteRenderer>();
    auto mapPicture = Assets::LoadSprite(level.mapPicture, 1);
    if (mapPicture) {
        // Stretch the picture over the map's rectangle whatever its pixel size.
        auto fitted = std::make_shared<Sprite>(*mapPicture);
        fitted->pixelsPerUnit = mapPicture->rect.w / level.mapRect.w;
        bgSprite->sprite = fitted;
        background->transform().SetLocalScale(
            {1, (level.mapRect.h * fitted->pixelsPerUnit) / mapPicture->rect.h, 1});
    }
    bgSprite->sortingOrder = -100;
    auto* bgBox = background->AddComponent<BoxCollider2D>();
    bgBox->size = {level.mapRect.w, level.mapRect.h / background->transform().localScale().y};
    background->AddComponent<InteractiveObject>();
    background->AddComponent<WrongObject>();

    auto* leftUpper = SceneObject::Create("Left Upper", map);
    leftUpper->transform().SetLocalPosition({level.areaLeftBottom.x, level.areaRightTop.y, 0});
    auto* rightLower = SceneObject::Create("Right Lower", map);
    rightLower->transform().SetLocalPosition({level.areaRightTop.x, level.areaLeftBottom.y, 0});
    auto* area = map->AddComponent<MovementArea>();
    area->_leftUpper = leftUpper;
    area->_rightLower = rightLower;
    area->_back = bgSprite;
    area->colliderBounds = bgBox;
    ctx.Bind<MovementArea>().FromInstance(*area);

    auto* segments = map->AddComponent<SegmentsCreator>();
    segments->Size = {level.segmentColumns, level.segmentRows};
    segments->SegmentedObjects.resize(static_cast<std::size_t>(level.segmentColumns * level.segmentRows));
    for (auto& cell : segments->SegmentedObjects) cell = std::make_shared<Segment>();

    std::map<std::string, CollectableContentPtr> kinds;
    for (auto& k : level.kinds) {
        auto content = std::make_shared<CollectableContent>();
        content->Name = k.Name;
        content->Icon = atlas ? atlas->Find(k.Icon) : nullptr;
        kinds[k.Icon] = content;
    }
    auto* clutter = SceneObject::Create("Clutter", map);
    for (auto& d : level.decoys)
        MakeSprite(d.picture, clutter, atlas ? atlas->Find(d.picture) : nullptr, d.position, d.scale,
                   d.rotation, d.order);
    auto* objects = SceneObject::Create("Hidden Objects", map);
    for (auto& def : level.objects) {
        SpritePtr sprite = atlas ? atlas->Find(def.picture) : nullptr;
        auto* o = MakeSprite(def.id, objects, sprite, def.position, def.scale, def.rotation, def.order);
        if (sprite && sprite->hull.size() >= 3) {
            o->AddComponent<PolygonCollider2D>()->points = HullToLocal(*sprite);
        } else {
            o->AddComponent<BoxCollider2D>()->FitToSprite();
        }
        o->AddComponent<InteractiveObject>();
        auto* c = o->AddComponent<CollectableObject>();
        c->id = def.id;
        c->Config = kinds[def.kind];
        segments->SegmentedObjects[static_cast<std::size_t>(CellOf(level, def.position))]->List.emplace_back(
            c);
    }

    // Camera: starts at the whole-map zoom over the map's centre.
    auto* camObject = SceneObject::Create("Main Camera", root);
    camObject->transform().SetPosition({level.mapRect.Center().x, level.mapRect.Center().y, -10});
    auto* cam = camObject->AddComponent<Camera>();
    cam->orthographicSize = level.zoomMax;
    cam->backgroundColor = Color::Rgb(20, 16, 12);
    ctx.Bind<Camera>().FromInstance(*cam);
    auto* offsets = camObject->AddComponent<CameraOffsetSettings>();
    ctx.Bind<CameraOffsetSettings>().FromInstance(*offsets);
    auto* zoom = camObject->AddComponent<CameraZoomHandler>();
    zoom->_zoomMax = level.zoomMax;
    zoom->_zoomSensitivity = level.zoomSensitivity;
    ctx.Bind<CameraZoomHandler>().FromInstance(*zoom);
    auto* drag = camObject->AddComponent<CameraDragHandler>();
    drag->_dragSensitivity = level.dragSensitivity;
    ctx.Bind<CameraDragHandler>().FromInstance(*drag);

    // Level start and end.
    auto settings = std::make_shared<LevelCollectables>();
    settings->MaxCountOnField = level.MaxCountOnField;
    settings->MaxCountAtSegment = level.MaxCountAtSegment;
    settings->MinCountSegment = level.MinCountSegment;
    settings->Reward = level.Reward;
    for (auto& [icon, content] : kinds) settings->Collectables.push_back(content);
    auto* flow = SceneObject::Create("Level Flow", root);
    flow->AddComponent<LevelInitialize>()->_collectables = settings;
    flow->AddComponent<PercentAnalyticSender>();
    auto* end = flow->AddComponent<LevelEnd>();
    end->_win = WinWindowData();

    // Outside checks follow the level through the events stream; the level's moments have sounds.
    root->AddComponent<LevelEventsReport>()->Watch(ctx.Resolve<CollectableObjectsList>(),
                                                   ctx.Resolve<ILevelCompletionHandler>(),
                                                   ctx.Resolve<GameSaver>(), level.file);
    root->AddComponent<LevelSounds>()->Watch(ctx.Resolve<WrongTapLogic>(),
                                             ctx.Resolve<ILevelCompletionHandler>());

    ctx.InjectHierarchy(*root);
    root->SetActive(true);
}

}  // namespace game
