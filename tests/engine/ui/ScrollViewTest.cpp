#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

// A horizontal panel of ten 150-wide buttons in a 600-wide scroll view at the bottom of the screen.
class ScrollView : public ui_test::UiFixture {
  protected:
    void SetUp() override {
        Canvas* canvas = MakeCanvas("Canvas");
        scroll = UiFactory::CreateScrollView("Panel", Root(canvas), true, false);
        scroll->gameObject().GetComponent<RectTransform>()->Place({0.5f, 0}, {600, 200}, {0, 100},
                                                                  {0.5f, 0});  // x 60..660, y 100..300
        RectTransform* content = scroll->content.Get();
        auto* row = content->gameObject().AddComponent<HorizontalLayoutGroup>();
        row->spacing = 10;
        row->padding = {10, 10, 10, 10};
        row->childAlignment = TextAnchor::MiddleLeft;
        content->gameObject().AddComponent<ContentSizeFitter>()->horizontalFit =
            ContentSizeFitter::FitMode::PreferredSize;
        for (int i = 0; i < 10; ++i) {
            Button* b =
                UiFactory::CreateButton("Slot" + std::to_string(i), content, std::to_string(i), {150, 150});
            buttons.push_back(b);
            subs.push_back(b->onClick.Subscribe([this, i] { clicked.push_back(i); }));
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        Step();
    }
    ScrollRect* scroll = nullptr;
    std::vector<Button*> buttons;
    std::vector<Subscription> subs;
    std::vector<int> clicked;
};

TEST_F(ScrollView, ContentIsLaidOutAndSizedByItsChildren) {
    // 10 + 10 * 150 + 9 * 10 + 10
    EXPECT_FLOAT_EQ(scroll->content->rect().w, 1610);
    Rect first = buttons[0]->gameObject().GetComponent<RectTransform>()->worldRect();
    EXPECT_FLOAT_EQ(first.x, 60 + 10);
    EXPECT_FLOAT_EQ(first.Center().y, 200);
    EXPECT_FLOAT_EQ(buttons[1]->gameObject().GetComponent<RectTransform>()->worldRect().x, 60 + 10 + 160);
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0);
}

TEST_F(ScrollView, ATapClicksTheButtonUnderTheFinger) {
    Tap({60 + 10 + 160 + 75, 200});  // slot 1
    EXPECT_EQ(clicked, std::vector<int>{1});
    // A little jitter below the threshold is still a tap.
    Drag({60 + 10 + 75, 200}, {60 + 10 + 75 + 6, 203}, 3);
    EXPECT_EQ(clicked, (std::vector<int>{1, 0}));
}

TEST_F(ScrollView, ADragScrollsAndDoesNotClickTheButtonUnderTheFinger) {
    // The finger ends over the same button (it moved with the content) and inside the view.
    Vec2 start{60 + 10 + 160 + 75, 200};
    Drag(start, start - Vec2{200, 0}, 10);
    EXPECT_TRUE(clicked.empty());
    // The content followed the finger from where the drag began (one 20 px step in), without a jump.
    float moved = 60 - scroll->content->worldRect().x;
    EXPECT_GE(moved, 200 - 20 - 1);
    EXPECT_LT(moved, 200 + 20);
    EXPECT_TRUE(
        buttons[1]->gameObject().GetComponent<RectTransform>()->ContainsScreenPoint(start - Vec2{200, 0}));
    EXPECT_FALSE(buttons[1]->isPressed());
    // Inertia carries on, then stops inside the bounds.
    float before = scroll->content->worldRect().x;
    Step(5);
    EXPECT_LT(scroll->content->worldRect().x, before);
    StepSeconds(4);
    EXPECT_FLOAT_EQ(scroll->velocity().x, 0);
    float n = scroll->horizontalNormalizedPosition();
    EXPECT_GT(n, 0);
    EXPECT_LE(n, 1.0001f);
}

TEST_F(ScrollView, DragThresholdScalesWithScreenDensity) {
    platform.density = 3;  // 10 points = 30 pixels
    Vec2 start{60 + 10 + 75, 200};
    Drag(start, start - Vec2{20, 0}, 4);
    EXPECT_EQ(clicked, std::vector<int>{0});
    EXPECT_FLOAT_EQ(scroll->content->worldRect().x, 60);
    Drag(start, start - Vec2{40, 0}, 4);
    EXPECT_EQ(clicked, std::vector<int>{0});
}

TEST_F(ScrollView, PullingPastTheStartSpringsBack) {
    Vec2 start{60 + 100, 200};
    platform.PointerDown(1, start);
    Step();
    for (int i = 1; i <= 10; ++i) {
        platform.PointerMove(1, start + Vec2{30.0f * i, 0});
        Step();
    }
    // Elastic: the content moved less than the finger past the end.
    float pulled = scroll->content->worldRect().x - 60;
    EXPECT_GT(pulled, 0);
    EXPECT_LT(pulled, 300);
    platform.PointerUp(1, start + Vec2{300, 0});
    Step();
    StepSeconds(1.5f);
    EXPECT_NEAR(scroll->content->worldRect().x, 60, 0.5f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0, 1e-3f);
}

TEST_F(ScrollView, NormalizedPositionMovesTheContentBetweenItsEnds) {
    scroll->SetHorizontalNormalizedPosition(1);
    Rect content = scroll->content->worldRect();
    EXPECT_FLOAT_EQ(content.xMax(), 660);
    scroll->SetHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
    EXPECT_NEAR(scroll->content->worldRect().x, 60 - (1610 - 600) * 0.5f, 1e-3f);
    // Setting it is not undone by the next frames (no spring, no inertia).
    Step(10);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.5f, 1e-4f);
}

}  // namespace
