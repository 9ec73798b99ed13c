#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "game/level/panel/Bubble.h"
#include "game/level/panel/CollectedEffect.h"
#include "game/level/panel/LevelProgressbar.h"
#include "game/level/panel/ProgressText.h"
#include "game/scenes/UiArt.h"
#include "tests/game/level/panel/PanelTestSupport.h"

using namespace panel_test;
using game::CollectableObjectUI;

namespace {

using Names = std::vector<std::string>;
// Wider than the panel's view at both screen sizes; k2, k6 and k7 need two picks.
const std::vector<KindSpec> EIGHT_KINDS = {{"k0", 1}, {"k1", 1}, {"k2", 2}, {"k3", 1},
                                           {"k4", 1}, {"k5", 1}, {"k6", 2}, {"k7", 2}};

class PanelTest : public PanelFixture {};

// Kinds complete in the save go to the end of the row in kind order, already in their completed look.
TEST_F(PanelTest, SavedCompleteKindsStartAtTheEndWithTheCompletedLook) {
    Load({{"A", 2}, {"B", 1}, {"C", 1}}, {"A0", "A1", "C0"});

    EXPECT_EQ(Row(), (Names{"B", "A", "C"}));
    auto done = game::UiArt::Get("slot_done");
    for (const char* kind : {"A", "C"}) {
        CollectableObjectUI* slot = Slot(kind);
        EXPECT_EQ(slot->_countText->text(), "") << kind;
        EXPECT_TRUE(slot->_mark->gameObject().activeSelf()) << kind;
        EXPECT_EQ(slot->_back->sprite(), done) << kind;
    }
    CollectableObjectUI* b = Slot("B");
    EXPECT_EQ(b->_countText->text(), "0/1");
    EXPECT_FALSE(b->_mark->gameObject().activeSelf());
    EXPECT_NE(b->_back->sprite(), done);
    // Slots are laid out in row order, left to right.
    EXPECT_LT(b->transform().position().x, Slot("A")->transform().position().x);
    EXPECT_LT(Slot("A")->transform().position().x, Slot("C")->transform().position().x);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PanelTest, CountOfAKindWithThreeTargetsRisesThenClears) {
    Load({{"A", 3}, {"B", 1}});
    CollectableObjectUI* slot = Slot("A");
    struct Step {
        const char* pick;
        const char* text;
        bool mark;
    };
    const Step steps[] = {
        {nullptr, "0/3", false}, {"A0", "1/3", false}, {"A1", "2/3", false}, {"A2", "", true}};
    for (const Step& s : steps) {
        if (s.pick) Object(s.pick)->OnTouched();
        EXPECT_EQ(slot->_countText->text(), s.text) << (s.pick ? s.pick : "start");
        EXPECT_EQ(slot->_mark->gameObject().activeSelf(), s.mark) << (s.pick ? s.pick : "start");
    }
}

// The completing pick raises onCompleted twice; the slot still moves to the end once, 0.9 s later or
// when the object's flight to it has landed if that is later, and the row scrolls back to its start
// once 1 s has passed since the focus and the slot has moved.
TEST_F(PanelTest, CompletedKindMovesToTheEndAfterTheDelayAndTheRowScrollsBack) {
    struct Case {
        const char* name;
        float flightTime;  // the object's scale tween: its flight starts 0.5 s after the pick
        float movedBy;     // seconds after the pick
    };
    const Case cases[] = {
        {"flight over before the delay", 0.3f, game::CollectableObjectsListUI::REORDER_DELAY},
        {"flight still on its way", 0.5f, 1.0f + 2 * platform.fixedDelta},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(EIGHT_KINDS);
        CollectableObjectUI* slot = Slot("k5");
        int completions = 0;
        auto sub = slot->onCompleted.Subscribe([&](CollectableObjectUI*) { ++completions; });
        game::CollectableObject* obj = Object("k50");
        auto* tween = obj->gameObject().AddComponent<game::ChangeScaleTween>();
        tween->SetDuration(c.flightTime);
        obj->_scaleTween = tween;

        obj->OnTouched();
        EXPECT_EQ(completions, 2);
        const float pickTime = engine::Time::time();
        auto since = [&] { return engine::Time::time() - pickTime; };
        while (slot->transform().GetSiblingIndex() == 5 && since() < 2) Step();
        EXPECT_NEAR(since(), c.movedBy, 0.5f * platform.fixedDelta);
        EXPECT_EQ(Row(), (Names{"k0", "k1", "k2", "k3", "k4", "k6", "k7", "k5"}));

        // Back to the start, at the scroll speed, once the window of the focus is over.
        float before = -1;
        while (since() < game::CollectableObjectsListUI::SCROLL_WINDOW - 0.001f) {
            before = ScrollPosition();
            Step();
        }
        before = std::max(before, ScrollPosition());
        ASSERT_GT(before, 0.0f);  // the focus scrolled towards a slot beyond the view
        int frames = static_cast<int>(std::ceil(before / platform.fixedDelta)) + 3;
        Step(frames);
        EXPECT_NEAR(ScrollPosition(), 0.0f, 1e-5f);
        EXPECT_FALSE(hud.panel->IsScrolling());
    }
}

// A focus that is not interrupted by a reorder stays where it scrolled.
TEST_F(PanelTest, FocusWithoutReorderKeepsItsPosition) {
    Load(EIGHT_KINDS);
    Object("k60")->OnTouched();  // k6 has two targets: not complete
    StepSeconds(1.5f);
    EXPECT_FALSE(hud.panel->IsScrolling());
    float after = ScrollPosition();
    EXPECT_GT(after, 0.0f);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(ScrollPosition(), after);
    EXPECT_EQ(Slot("k6")->transform().GetSiblingIndex(), 6);
}

// The second focus stops the first: once the first slot's scroll is replaced by a focus on a visible
// slot, the row stops moving.
TEST_F(PanelTest, SecondQuickPickReplacesTheRunningScroll) {
    Load(EIGHT_KINDS);
    Object("k60")->OnTouched();
    Step(6);
    float scrolled = ScrollPosition();
    ASSERT_GT(scrolled, 0.0f);
    Object("k20")->OnTouched();  // k2 is in view: nothing to scroll, only the 1 s window to wait
    Step(30);
    EXPECT_FLOAT_EQ(ScrollPosition(), scrolled);
    EXPECT_TRUE(hud.panel->IsScrolling());
    Step(31);
    EXPECT_FALSE(hud.panel->IsScrolling());
    EXPECT_FLOAT_EQ(ScrollPosition(), scrolled);
}

// The flying object's position on the last frame it is shown.
struct FlightTrace {
    engine::Vec3 last{};
    int frames = 0;
};

class FlightTest : public PanelFixture, public ::testing::WithParamInterface<engine::Vec2> {
  protected:
    FlightTrace Fly(const std::string& id) {
        game::CollectableObject* obj = Object(id);
        obj->transform().SetPosition({obj->transform().position().x, obj->transform().position().y, 2.5f});
        obj->OnTouched();
        FlightTrace trace;
        // Until the frame that hides it: where the flight left it then.
        for (int i = 0; i < 120 && obj->gameObject().activeSelf(); ++i) {
            Step();
            trace.last = obj->transform().position();
            ++trace.frames;
        }
        EXPECT_FALSE(obj->gameObject().activeSelf());
        return trace;
    }
};

TEST_P(FlightTest, LastFramePositionIsTheSlotIconsWorldPoint) {
    Load(EIGHT_KINDS, {}, GetParam());
    FlightTrace trace = Fly("k20");
    engine::Vec2 icon = Slot("k2")->Icon()->rectTransform()->worldRect().Center();
    engine::Vec2 reached = ToScreen(trace.last);
    EXPECT_NEAR(reached.x, icon.x, 1.0f);
    EXPECT_NEAR(reached.y, icon.y, 1.0f);
    EXPECT_FLOAT_EQ(trace.last.z, 2.5f);
    // Grows for 0.5 s, then flies for 0.5 s: about a second of frames.
    EXPECT_NEAR(trace.frames, 60, 2);
}

// A slot still out of view at the end of the flight: the object lands on the panel's visible edge.
TEST_P(FlightTest, SlotOutOfViewKeepsTheTargetInsideThePanel) {
    Load(EIGHT_KINDS, {}, GetParam());
    hud.panel->_scrollSpeed = 0.05f;  // too slow to bring the last slot into view in time
    FlightTrace trace = Fly("k70");
    engine::Rect visible = hud.scroll->viewRect()->worldRect();
    engine::Vec2 icon = Slot("k7")->Icon()->rectTransform()->worldRect().Center();
    ASSERT_GT(icon.x, visible.xMax());
    engine::Vec2 reached = ToScreen(trace.last);
    EXPECT_NEAR(reached.x, visible.xMax(), 1.0f);
    EXPECT_NEAR(reached.y, icon.y, 1.0f);
}

// A pick that completes its kind, and right after it a pick of a kind whose slot lies after it: the
// completed slot moves to the end of the row, which shifts both slots, but neither object jumps and
// each lands on its slot.
TEST_P(FlightTest, FlightsLandOnTheirSlotsWithoutAJumpWhenACompletedSlotMoves) {
    const engine::Vec2 screen = GetParam();
    Load(EIGHT_KINDS, {}, screen);
    struct Flight {
        game::CollectableObject* object;
        CollectableObjectUI* slot;
        engine::Vec2 last{};
        engine::Vec2 landing{};  // the slot's icon on the frame the object hid
        float longestStep = 0;
        bool landed = false;
    };
    Flight flights[] = {{Object("k10"), Slot("k1")}, {Object("k20"), Slot("k2")}};
    const float pickSecond = 0.1f;
    flights[0].object->OnTouched();  // completes k1
    for (int frame = 0; frame < 150; ++frame) {
        if (frame == static_cast<int>(pickSecond * 60)) flights[1].object->OnTouched();
        Step();
        for (Flight& f : flights) {
            if (f.landed || !f.object->IsPicked()) continue;
            engine::Vec2 at = ToScreen(f.object->transform().position());
            if (frame > 0 && f.last != engine::Vec2{})
                f.longestStep = std::max(f.longestStep, engine::Vec2::Distance(at, f.last));
            f.last = at;
            if (!f.object->gameObject().activeSelf()) {
                f.landed = true;
                f.landing = f.slot->Icon()->rectTransform()->worldRect().Center();
            }
        }
    }
    for (const Flight& f : flights) {
        SCOPED_TRACE(f.object->Id());
        ASSERT_TRUE(f.landed);
        EXPECT_LT(f.longestStep, 0.04f * screen.y);
        EXPECT_NEAR(f.last.x, f.landing.x, 1.0f);
        EXPECT_NEAR(f.last.y, f.landing.y, 1.0f);
    }
    EXPECT_EQ(Row().back(), "k1");
}

INSTANTIATE_TEST_SUITE_P(ScreenSizes, FlightTest,
                         ::testing::Values(engine::Vec2{720, 1280}, engine::Vec2{1080, 2340}));

// Same name, another asset: one kind for the registry, but the panel shows the first object's icon, so
// this object finds no slot.
TEST_F(PanelTest, IconWithoutSlotLogsOnceShrinksInPlaceAndStillCounts) {
    Load({{"A", 1}, {"B", 1}});
    auto stray = MakeKind("A", MakeIcon("A"));  // same name, different asset
    // Built outside the registration to carry the second asset, then registered through its kind.
    game::CollectableObject* obj = Object("A0");
    obj->Config = stray;
    engine::Vec3 start = obj->transform().position();
    obj->OnTouched();

    EXPECT_EQ(log.CountErrors("No object with sprite A found"), 1);
    EXPECT_EQ(Slot("A")->_countText->text(), "");  // the pick counted and completed the kind
    EXPECT_EQ(registry->CollectedCount(), 1);
    StepSeconds(0.75f);
    EXPECT_EQ(obj->transform().position(), start);
    EXPECT_LT(obj->transform().localScale().x, 2.0f);  // shrinking from the doubled size
    StepSeconds(0.3f);
    EXPECT_FALSE(obj->gameObject().activeSelf());
    EXPECT_EQ(obj->transform().position(), start);
    EXPECT_FALSE(hud.panel->IsScrolling());
    EXPECT_EQ(log.CountErrors("No object with sprite"), 1);
}

TEST_F(PanelTest, NoPanelMeansNoFocusAndNoFlight) {
    Load({{"A", 1}});
    engine::SceneObject::Destroy(&hud.panel->gameObject());
    Step();
    EXPECT_FALSE(handler->Interface);
    EXPECT_FALSE(handler->GetTargetPosition(kinds[0]->Icon));
    game::CollectableObject* obj = Object("A0");
    engine::Vec3 start = obj->transform().position();
    obj->OnTouched();
    StepSeconds(1.1f);
    EXPECT_EQ(obj->transform().position(), start);
    EXPECT_TRUE(log.Errors().empty());
}

// The label shows the count after the pick; the magnet's collecting keeps label and sound away but
// not the counting, the panel or the progress.
TEST_F(PanelTest, LabelAndSoundAtEachCollectionUnlessTheMagnetCollects) {
    struct Case {
        bool bound;
        bool collecting;
        bool effect;
    };
    for (const Case c : {Case{false, false, true}, Case{true, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "bound " << c.bound << " collecting " << c.collecting);
        bindMagnet = c.bound;
        magnet.collecting = c.collecting;
        platform.audio.played.clear();
        Load(EIGHT_KINDS);
        game::CollectableObject* obj = Object("k60");
        obj->OnTouched();

        std::vector<game::Bubble*> shown;
        for (auto& child : hud.effect->_bubbleParent->gameObject().children())
            if (auto* b = child->GetComponent<game::Bubble>(); b && child->activeSelf()) shown.push_back(b);
        ASSERT_EQ(shown.size(), c.effect ? 1u : 0u);
        EXPECT_EQ(platform.audio.played,
                  c.effect ? std::vector<std::string>{"pick"} : std::vector<std::string>{});
        if (c.effect) {
            EXPECT_EQ(shown[0]->_name->text(), "k6");
            EXPECT_EQ(shown[0]->_count->text(), "1/2");
            Step();
            engine::Vec3 at = shown[0]->transform().position();
            engine::Vec2 objectScreen = ToScreen(obj->transform().position());
            EXPECT_NEAR(at.x, objectScreen.x, 0.5f);
            EXPECT_NEAR(at.y, objectScreen.y, 0.5f);
        }
        EXPECT_EQ(Slot("k6")->_countText->text(), "1/2");
        EXPECT_EQ(hud.progressText->_countText->text(), "1/11");
        EXPECT_TRUE(hud.panel->IsScrolling());
    }
}

// The pooled label goes back after its life and is reused by the next collection.
TEST_F(PanelTest, LabelIsReturnedAndReused) {
    Load({{"A", 3}});
    Object("A0")->OnTouched();
    auto labels = [&] {
        std::vector<engine::SceneObject*> out;
        for (auto& child : hud.effect->_bubbleParent->gameObject().children())
            if (child->GetComponent<game::Bubble>() && child->activeSelf()) out.push_back(child.get());
        return out;
    };
    ASSERT_EQ(labels().size(), 1u);
    engine::SceneObject* first = labels()[0];
    StepSeconds(1.1f);
    EXPECT_TRUE(labels().empty());
    Object("A1")->OnTouched();
    ASSERT_EQ(labels().size(), 1u);
    EXPECT_EQ(labels()[0], first);
    EXPECT_EQ(first->GetComponent<game::Bubble>()->_count->text(), "2/3");
}

// Displays made before the registration start at the saved progress; the bar then runs from the
// previous fraction to the new one.
TEST_F(PanelTest, ProgressDisplaysFollowTheCollectedCount) {
    Load({{"A", 3}, {"B", 2}}, {"A0", "B0"});
    EXPECT_EQ(hud.progressText->_countText->text(), "2/5");
    auto* tween = hud.progressbar->_progressbarTween.Get();
    ASSERT_NE(tween, nullptr);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(tween->TargetImage->fillAmount(), 0.4f);

    Object("A1")->OnTouched();
    EXPECT_FLOAT_EQ(tween->StartValue, 0.4f);
    EXPECT_FLOAT_EQ(tween->FinishValue, 0.6f);
    EXPECT_EQ(hud.progressText->_countText->text(), "3/5");
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(tween->TargetImage->fillAmount(), 0.6f);
}

TEST_F(PanelTest, ProgressTextMadeAfterRegistrationWaitsForThePick) {
    Load({{"A", 2}});
    auto* text = engine::UiFactory::CreateText("Late", hud.progressText->_countText->rectTransform(), "", 20);
    auto* late = text->gameObject().AddComponent<game::ProgressText>();  // injected by the scene's context
    late->_countText = text;
    Step();
    EXPECT_EQ(text->text(), "");
    Object("A0")->OnTouched();
    EXPECT_EQ(text->text(), "1/2");
}

// The panel component gone while its slots stay: they keep no handler of it, and completing a kind
// then is quiet.
TEST_F(PanelTest, DestroyedPanelUnsubscribesFromItsSlots) {
    Load({{"A", 1}, {"B", 1}});
    CollectableObjectUI* slot = Slot("A");
    EXPECT_EQ(slot->onCompleted.Count(), 1u);
    engine::Component::Destroy(hud.panel);
    Step();
    EXPECT_EQ(slot->onCompleted.Count(), 0u);
    EXPECT_FALSE(handler->Interface);
    Object("A0")->OnTouched();
    StepSeconds(1.5f);
    EXPECT_EQ(slot->transform().GetSiblingIndex(), 0);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PanelTest, CollectTargetIsMadeOnceAtTheAreaCentre) {
    Load({{"A", 1}});
    engine::SceneObject* target = handler->CollectingTarget();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->name, "Collect Target");
    EXPECT_EQ(target->transform().position(), (engine::Vec3{0, 0, -10}));  // no movement area bound
    EXPECT_EQ(handler->CollectingTarget(), target);
}

}  // namespace
