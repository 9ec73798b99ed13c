#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

class Layout : public ui_test::UiFixture {
  protected:
    void SetUp() override { canvas = MakeCanvas("Canvas"); }
    // A row container at the lower-left corner with children of the given widths (height 50).
    RectTransform* Row(std::vector<float> widths, bool fit = true) {
        RectTransform* row = UiFactory::CreateRect("Row", Root(canvas));
        row->Place({0, 0}, {1000, 100}, {0, 0}, {0, 0});
        group = row->gameObject().AddComponent<HorizontalLayoutGroup>();
        group->spacing = 10;
        group->padding = {5, 5, 5, 5};
        if (fit)
            row->gameObject().AddComponent<ContentSizeFitter>()->horizontalFit =
                ContentSizeFitter::FitMode::PreferredSize;
        for (std::size_t i = 0; i < widths.size(); ++i)
            children.push_back(Box("C" + std::to_string(i), row, {0, 0}, {widths[i], 50})->rectTransform());
        return row;
    }
    float X(int i) { return children[i]->worldRect().x; }
    Canvas* canvas = nullptr;
    HorizontalLayoutGroup* group = nullptr;
    std::vector<RectTransform*> children;
};

TEST_F(Layout, HidingAChildClosesTheGapAtOnceWhenRebuiltAndOnTheNextFrameOtherwise) {
    RectTransform* row = Row({100, 100, 100});
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_FLOAT_EQ(X(2), 5 + 110 + 110);
    EXPECT_FLOAT_EQ(row->rect().w, 5 + 100 * 3 + 20 + 5);

    children[1]->gameObject().SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    EXPECT_FLOAT_EQ(X(2), 5 + 110);
    EXPECT_FLOAT_EQ(row->rect().w, 5 + 200 + 10 + 5);

    // Without a forced rebuild the change is picked up before the next frame's touches and drawing.
    children[1]->gameObject().SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(X(2), 5 + 220);
    // Moving a child to the end (sibling order, no setter involved) is noticed too.
    children[0]->transform().SetAsLastSibling();
    Step();
    EXPECT_FLOAT_EQ(X(1), 5);
    EXPECT_FLOAT_EQ(X(0), 5 + 220);
}

TEST_F(Layout, AlignmentPaddingAndControlledSizes) {
    Row({100, 100}, false);  // 1000 wide, children take 210 of 990
    group->childAlignment = TextAnchor::MiddleRight;
    Step();
    EXPECT_FLOAT_EQ(X(1), 1000 - 5 - 100);
    EXPECT_FLOAT_EQ(children[0]->worldRect().Center().y, 50);
    group->childAlignment = TextAnchor::LowerCenter;
    Step();
    EXPECT_FLOAT_EQ(X(0), 5 + (990 - 210) * 0.5f);
    EXPECT_FLOAT_EQ(children[0]->worldRect().y, 5);

    // Controlling sizes: preferred sizes from layout elements, spare space shared by flexible weights.
    group->childControlWidth = true;
    group->childControlHeight = true;
    auto* a = children[0]->gameObject().AddComponent<LayoutElement>();
    a->preferredWidth = 200;
    a->flexibleWidth = 1;
    auto* b = children[1]->gameObject().AddComponent<LayoutElement>();
    b->preferredWidth = 100;
    b->flexibleWidth = 3;
    b->flexibleHeight = 1;
    Step();
    // 990 - 10 spacing - 300 preferred = 680 spare: a gets 170, b gets 510.
    EXPECT_FLOAT_EQ(children[0]->rect().w, 370);
    EXPECT_FLOAT_EQ(children[1]->rect().w, 610);
    EXPECT_FLOAT_EQ(X(1), 5 + 370 + 10);
    EXPECT_FLOAT_EQ(children[1]->rect().h, 90);  // flexible height fills the row
    // Too little room: sizes fall from preferred towards minimum.
    children[0]->gameObject().GetComponent<LayoutElement>()->minWidth = 100;
    children[1]->gameObject().GetComponent<LayoutElement>()->minWidth = 50;
    children[0]->parentRect()->SetSizeDelta({10 + 10 + 225, 100});
    Step();
    EXPECT_FLOAT_EQ(children[0]->rect().w, 150);
    EXPECT_FLOAT_EQ(children[1]->rect().w, 75);
}

TEST_F(Layout, ColumnsRunTopDownAndTextsGiveTheirPreferredSize) {
    RectTransform* column = UiFactory::CreateRect("Column", Root(canvas));
    column->Place({0, 1}, {400, 0}, {0, 0}, {0, 1});
    auto* v = column->gameObject().AddComponent<VerticalLayoutGroup>();
    v->childControlHeight = true;
    v->childControlWidth = true;
    v->spacing = 4;
    column->gameObject().AddComponent<ContentSizeFitter>()->verticalFit =
        ContentSizeFitter::FitMode::PreferredSize;
    Text* a = UiFactory::CreateText("A", column, "One", 20);
    Text* b = UiFactory::CreateText("B", column, "Two", 20);
    Step();
    // Headless text is 1.2 x size tall per line.
    EXPECT_FLOAT_EQ(a->rectTransform()->rect().h, 24);
    EXPECT_FLOAT_EQ(a->rectTransform()->worldRect().yMax(), 1280);
    EXPECT_FLOAT_EQ(b->rectTransform()->worldRect().yMax(), 1280 - 24 - 4);
    EXPECT_FLOAT_EQ(column->rect().h, 52);
    // A longer text wraps inside the column's width and pushes the next one down.
    a->SetText("one two three four five six seven eight nine ten eleven");
    LayoutRebuilder::ForceRebuildLayoutImmediate(a->rectTransform());
    EXPECT_FLOAT_EQ(a->rectTransform()->rect().h, 48);
    EXPECT_FLOAT_EQ(b->rectTransform()->worldRect().yMax(), 1280 - 48 - 4);
}

TEST_F(Layout, RecomputedOnlyWhenSomethingChanged) {
    RectTransform* row = Row({100, 100, 100});
    Text* t = UiFactory::CreateText("Label", row, "12", 20);
    Step();
    int rebuilds = canvas->layoutRebuildCount();
    Step(10);
    EXPECT_EQ(canvas->layoutRebuildCount(), rebuilds);
    t->SetText("12");  // same text: nothing to do
    t->color = Color::Black();
    Step();
    EXPECT_EQ(canvas->layoutRebuildCount(), rebuilds);
    t->SetText("13");
    Step();
    EXPECT_EQ(canvas->layoutRebuildCount(), rebuilds + 1);
    group->spacing = 20;  // a plain field: noticed by the change check
    Step();
    EXPECT_EQ(canvas->layoutRebuildCount(), rebuilds + 2);
    EXPECT_FLOAT_EQ(X(1), 5 + 120);
    // Moving an element by its transform (a tween) needs no layout pass.
    children[0]->transform().SetLocalPosition({3, 4, 0});
    Step();
    EXPECT_EQ(canvas->layoutRebuildCount(), rebuilds + 2);
}

}  // namespace
