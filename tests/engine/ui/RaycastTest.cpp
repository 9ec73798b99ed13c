#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

using Raycast = ui_test::UiFixture;

std::vector<std::string> Names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> out;
    for (auto& h : hits) out.push_back(h.gameObject->name);
    return out;
}

// Overlapping canvases: the higher sorting order is on top whatever the creation order; inside a canvas
// later siblings and children are on top; groups, masks and raycastTarget take elements out.
TEST_F(Raycast, OrderFollowsSortingThenHierarchyAndHonoursGroupsAndMasks) {
    Canvas* top = MakeCanvas("Top", 5);
    Canvas* bottom = MakeCanvas("Bottom", 1);
    Vec2 centre{360, 640};
    Box("BottomBox", Root(bottom), {0.5f, 0.5f}, {300, 300});
    Image* panel = Box("Panel", Root(top), {0.5f, 0.5f}, {300, 300});
    Box("PanelChild", panel->rectTransform(), {0.5f, 0.5f}, {100, 100});
    Box("Sibling", Root(top), {0.5f, 0.5f}, {50, 50});
    Image* label = Box("Label", Root(top), {0.5f, 0.5f}, {50, 50});
    label->raycastTarget = false;

    EXPECT_EQ(Names(Events().RaycastAll(centre)),
              (std::vector<std::string>{"Sibling", "PanelChild", "Panel", "BottomBox"}));

    // A canvas group that stops blocking lets touches through the panel and its child, not the sibling.
    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    group->blocksRaycasts = false;
    EXPECT_EQ(Names(Events().RaycastAll(centre)), (std::vector<std::string>{"Sibling", "BottomBox"}));
    // Invisible (alpha 0) but blocking still takes touches: full-screen catchers rely on it.
    group->blocksRaycasts = true;
    group->alpha = 0;
    EXPECT_EQ(Events().RaycastAll(centre).size(), 4u);

    // A nested canvas with its own sorting order rises above the top canvas.
    auto* nested = panel->gameObject().FindInChildren("PanelChild")->AddComponent<Canvas>();
    nested->overrideSorting = true;
    nested->sortingOrder = 9;
    EXPECT_EQ(Names(Events().RaycastAll(centre)).front(), "PanelChild");

    // Outside its mask a child is not hit even though its own rectangle is under the finger.
    RectTransform* masked = UiFactory::CreateRect("Masked", Root(bottom));
    masked->Place({0, 0}, {100, 100}, {50, 50});
    masked->gameObject().AddComponent<RectMask2D>();
    Box("Overflow", masked, {0, 0}, {300, 300}, {150, 150});
    EXPECT_EQ(Names(Events().RaycastAll({50, 50})), (std::vector<std::string>{"Overflow"}));
    EXPECT_TRUE(Events().RaycastAll({200, 200}).empty());

    // Inactive objects and disabled canvases are not hit.
    bottom->gameObject().SetActive(false);
    EXPECT_EQ(Names(Events().RaycastAll(centre)).back(), "Panel");
}

// The world's colliders must not get a press the interface took; a catcher that opts out of blocking gets
// its pointer events and still lets the world see the press.
class PressRecorder : public Component, public IPressHandler {
  public:
    void OnPress(const PressEventData&) override { ++presses; }
    int presses = 0;
};

class PointerRecorder : public Component, public IPointerDownHandler, public IPointerUpHandler {
  public:
    void OnPointerDown(PointerEventData&) override { ++downs; }
    void OnPointerUp(PointerEventData&) override { ++ups; }
    int downs = 0, ups = 0;
};

TEST_F(Raycast, PressesOnTheInterfaceNeverReachWorldColliders) {
    auto* cam = SceneObject::Create("Camera")->AddComponent<Camera>();
    cam->orthographicSize = 6.4f;  // 100 pixels per unit on 720x1280
    auto* world = SceneObject::Create("WorldThing");
    world->AddComponent<BoxCollider2D>()->size = {20, 20};
    auto* worldPresses = world->AddComponent<PressRecorder>();

    Canvas* hud = MakeCanvas("Hud", 10);
    Canvas* back = MakeCanvas("Catcher Canvas", -10);
    Image* catcher = Box("Catcher", Root(back), {0.5f, 0.5f}, {720, 1280});
    catcher->color = Color::Clear();
    catcher->blocksWorldInput = false;
    auto* catcherEvents = catcher->gameObject().AddComponent<PointerRecorder>();
    Button* button = UiFactory::CreateButton("Button", Root(hud), "Go");
    int clicks = 0;
    auto sub = button->onClick.Subscribe([&] { ++clicks; });

    Tap({360, 640});  // on the button
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(worldPresses->presses, 0);
    EXPECT_EQ(catcherEvents->downs, 0);
    EXPECT_TRUE(Events().IsPointerOverUI({360, 640}));

    Tap({100, 100});  // on the bare map: the catcher sees it, so does the world
    EXPECT_EQ(catcherEvents->downs, 1);
    EXPECT_EQ(catcherEvents->ups, 1);
    EXPECT_EQ(worldPresses->presses, 1);
    EXPECT_FALSE(Events().IsPointerOverUI({100, 100}));
    // Layers can be ignored by the cover test.
    button->gameObject().layer = 5;
    EXPECT_FALSE(Events().IsPointerOverUI({360, 640}, 1u << 5));

    // A disabled handler gets nothing.
    catcherEvents->SetEnabled(false);
    Tap({100, 100});
    EXPECT_EQ(catcherEvents->downs, 1);
    EXPECT_EQ(worldPresses->presses, 2);
}

}  // namespace
