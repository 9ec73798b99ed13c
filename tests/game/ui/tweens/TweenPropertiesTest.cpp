// Every kind with start and finish values animates its own property of its own target (the own
// object's component when the field is left empty), both ways, and captures it when created.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "game/ui/tweens/CanvasGroupFadeTween.h"
#include "game/ui/tweens/ChangeAnchoredPositionTween.h"
#include "game/ui/tweens/ChangePositionTween.h"
#include "game/ui/tweens/ChangeRotationTween.h"
#include "game/ui/tweens/ChangeScaleTween.h"
#include "game/ui/tweens/GraphicsColorTween.h"
#include "game/ui/tweens/GraphicsFadeTween.h"
#include "game/ui/tweens/ImageFillAmountTween.h"
#include "game/ui/tweens/RendererColorTween.h"
#include "game/ui/tweens/RendererCustomFloatTween.h"
#include "game/ui/tweens/SliderValueTween.h"
#include "game/ui/tweens/SpriteAlphaTween.h"
#include "tests/game/ui/tweens/TweenTestSupport.h"

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;
using tween_test::TweenComponentsTest;

// One kind: `add` puts the target component and the tween (values 0 -> 1, or the kind's own scale of
// them) on an inactive object; `read` and `write` reach the animated property as a number 0..1.
struct Kind {
    // Used both as the trace label and as the name of the test object, so a failed check names the
    // kind it came from.
    std::string name;
    // Returns null when `capture` is asked of a kind that has no such flag, so a caller passing
    // true must check the result. The object has to be inactive here: the tween's fields are
    // filled in after AddComponent, and they must be in place before activation runs its creation
    // step.
    std::function<game::TweenBase*(SceneObject&, bool capture)> add;
    // Must undo `write`: each pair shares one scale factor, so writing 0.5 reads back as 0.5
    // whatever the unit of the property is.
    std::function<float(SceneObject&)> read;
    std::function<void(SceneObject&, float)> write;
};

// Dereferences the component without a check, so `add` must have put a T on the object first. The
// result is a reference, which lets `write` assign straight into the component.
template <typename T>
T& Get(SceneObject& o) {
    return *o.GetComponent<T>();
}

std::vector<Kind> Kinds() {
    return {
        {"CanvasGroupFadeTween",
         [](SceneObject& o, bool capture) {
             o.AddComponent<engine::CanvasGroup>();
             auto* t = o.AddComponent<game::CanvasGroupFadeTween>();
             t->StartAlpha = 0, t->EndAlpha = 1, t->SetCurrentAlphaAsFinishValue = capture;
             return t;
         },
         [](SceneObject& o) { return Get<engine::CanvasGroup>(o).alpha; },
         [](SceneObject& o, float v) { Get<engine::CanvasGroup>(o).alpha = v; }},
        {"ChangeAnchoredPositionTween",
         [](SceneObject& o, bool capture) {
             o.AddComponent<engine::RectTransform>();
             auto* t = o.AddComponent<game::ChangeAnchoredPositionTween>();
             // The axes get different ends, and `read` looks only at y: a quarter of the way y is
             // 5, and 5 / 20 gives 0.25.
             t->StartPosition = {0, 0, 0}, t->FinishPosition = {10, 20, 0};
             t->SetCurrentPositionAsFinishValue = capture;
             return t;
         },
         [](SceneObject& o) { return Get<engine::RectTransform>(o).anchoredPosition().y / 20; },
         [](SceneObject& o, float v) { Get<engine::RectTransform>(o).SetAnchoredPosition({v * 10, v * 20}); }},
        {"ChangePositionTween",
         [](SceneObject& o, bool capture) {
             auto* t = o.AddComponent<game::ChangePositionTween>();
             t->ChangeLocalPosition = true;
             // Only x moves, so a quarter of the way is x = 1, which `read` turns into 0.25.
             t->StartPosition = {0, 0, 0}, t->FinishPosition = {4, 0, 0};
             t->SetCurrentPositionAsFinishValue = capture;
             return t;
         },
         [](SceneObject& o) { return o.transform().localPosition().x / 4; },
         [](SceneObject& o, float v) { o.transform().SetLocalPosition({v * 4, 0, 0}); }},
        {"ChangeRotationTween",
         [](SceneObject& o, bool capture) {
             auto* t = o.AddComponent<game::ChangeRotationTween>();
             t->ChangeLocalRotation = true;
             // The turn stays below 180 degrees because this kind takes the shortest way round; a
             // finish of, say, 270 would run through other angles and break the 0.25 and 0.75
             // checks. Here a quarter is 20 degrees, and 20 / 80 is 0.25.
             t->StartValue = {0, 0, 0}, t->FinishValue = {0, 0, 80};
             t->SetCurrentRotationAsFinishValue = capture;
             return t;
         },
         [](SceneObject& o) { return o.transform().localRotation() / 80; },
         [](SceneObject& o, float v) { o.transform().SetLocalRotation(v * 80); }},
        {"ChangeScaleTween",
         [](SceneObject& o, bool capture) {
             auto* t = o.AddComponent<game::ChangeScaleTween>();
             t->StartScale = {0, 0, 0}, t->FinishScale = {2, 2, 2};
             t->SetCurrentScaleAsFinishValue = capture;
             return t;
         },
         [](SceneObject& o) { return o.transform().localScale().y / 2; },
         [](SceneObject& o, float v) { o.transform().SetLocalScale({v * 2, v * 2, v * 2}); }},
        {"GraphicsColorTween",
         [](SceneObject& o, bool capture) {
             o.AddComponent<engine::Image>();
             auto* t = o.AddComponent<game::GraphicsColorTween>();
             // The two colours differ in green alone, the channel `read` returns, so its value
             // equals the progress of the run.
             t->StartColor = {0, 0, 0, 1}, t->FinishColor = {0, 1, 0, 1};
             t->SetCurrentColorAsFinishValue = capture;
             return t;
         },
         [](SceneObject& o) { return Get<engine::Image>(o).color.g; },
         [](SceneObject& o, float v) { Get<engine::Image>(o).color = {0, v, 0, 1}; }},
        {"GraphicsFadeTween",
         [](SceneObject& o, bool capture) {
             o.AddComponent<engine::Image>();
             auto* t = o.AddComponent<game::GraphicsFadeTween>();
             // The capture flag of this kind is named after the colour, but the value under test
             // is the alpha.
             t->StartAlpha = 0, t->FinishAlpha = 1, t->SetCurrentColorAsFinishValue = capture;
             return t;
         },
         [](SceneObject& o) { return Get<engine::Image>(o).color.a; },
         [](SceneObject& o, float v) { Get<engine::Image>(o).color.a = v; }},
        {"ImageFillAmountTween",
         [](SceneObject& o, bool capture) {
             o.AddComponent<engine::Image>();
             auto* t = o.AddComponent<game::ImageFillAmountTween>();
             t->StartValue = 0, t->FinishValue = 1, t->SetCurrentFillAsFinishValue = capture;
             return t;
         },
         [](SceneObject& o) { return Get<engine::Image>(o).fillAmount(); },
         [](SceneObject& o, float v) { Get<engine::Image>(o).SetFillAmount(v); }},
        {"RendererColorTween",
         [](SceneObject& o, bool capture) {
             o.AddComponent<engine::SpriteRenderer>();
             auto* t = o.AddComponent<game::RendererColorTween>();
             t->StartColor = {0, 0, 0, 1}, t->FinishColor = {0, 0, 1, 1};
             // The flag is named after alpha, yet the capture test reads blue, so the colour
             // channel has to be captured as well.
             t->SetCurrentAlphaAsFinishValue = capture;
             return t;
         },
         [](SceneObject& o) { return Get<engine::SpriteRenderer>(o).color.b; },
         [](SceneObject& o, float v) { Get<engine::SpriteRenderer>(o).color = {0, 0, v, 1}; }},
        {"RendererCustomFloatTween",
         [](SceneObject& o, bool capture) {
             // Returns before adding anything, so the object stays bare. The casts on both returns
             // give the lambda a single return type, which deduction requires.
             if (capture) return static_cast<game::TweenBase*>(nullptr);  // has no capture flag
             o.AddComponent<engine::SpriteRenderer>();
             auto* t = o.AddComponent<game::RendererCustomFloatTween>();
             // Has to be the same key that `read` and `write` use below, or they would look at a
             // different value from the one being animated.
             t->ValueName = "_Glow";
             t->StartValue = 0, t->FinishValue = 1;
             return static_cast<game::TweenBase*>(t);
         },
         [](SceneObject& o) { return Get<engine::SpriteRenderer>(o).materialFloats["_Glow"]; },
         [](SceneObject& o, float v) { Get<engine::SpriteRenderer>(o).materialFloats["_Glow"] = v; }},
        {"SliderValueTween",
         [](SceneObject& o, bool capture) {
             o.AddComponent<engine::RectTransform>();
             o.AddComponent<engine::Slider>();
             auto* t = o.AddComponent<game::SliderValueTween>();
             t->StartValue = 0, t->FinishValue = 1, t->SetCurrentAsFinishValue = capture;
             return t;
         },
         [](SceneObject& o) { return Get<engine::Slider>(o).value(); },
         [](SceneObject& o, float v) { Get<engine::Slider>(o).SetValue(v); }},
        {"SpriteAlphaTween",
         [](SceneObject& o, bool capture) {
             o.AddComponent<engine::SpriteRenderer>();
             auto* t = o.AddComponent<game::SpriteAlphaTween>();
             t->StartAlpha = 0, t->EndAlpha = 1, t->SetCurrentAlphaAsFinishValue = capture;
             return t;
         },
         [](SceneObject& o) { return Get<engine::SpriteRenderer>(o).color.a; },
         [](SceneObject& o, float v) { Get<engine::SpriteRenderer>(o).color.a = v; }},
    };
}

// Runs each kind forward and then backward on the same object, so the second run begins where the
// first one ended.
TEST_F(TweenComponentsTest, EveryValueKindRunsItsOwnPropertyBothWays) {
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        auto* object = SceneObject::Create(k.name);
        object->SetActive(false);
        game::TweenBase* t = k.add(*object, false);
        // With frames of 1/16 s a run of one second takes 16 steps, and 0.25 s is exactly 4 of
        // them, so progress has no rounding of its own.
        t->SetDuration(1);
        t->SetEaseType(engine::Ease::Linear);
        // Activation runs the tween's creation step, by now with all settings made.
        object->SetActive(true);

        t->Execute(true);
        // No frame has passed yet: Execute itself must put the start value on the target.
        EXPECT_FLOAT_EQ(k.read(*object), 0);
        StepTime(0.25f);
        EXPECT_FLOAT_EQ(k.read(*object), 0.25f);
        StepTime(0.75f);
        EXPECT_FLOAT_EQ(k.read(*object), 1);
        // Backward swaps the ends: the value starts at 1, is 0.75 after a quarter of the time and
        // ends at 0.
        t->Execute(false);
        EXPECT_FLOAT_EQ(k.read(*object), 1);
        StepTime(0.25f);
        EXPECT_FLOAT_EQ(k.read(*object), 0.75f);
        StepTime(0.75f);
        EXPECT_FLOAT_EQ(k.read(*object), 0);
        EXPECT_TRUE(t->IsCompleted());
        SceneObject::Destroy(object);
        Step();
    }
}

// Created with the capture flag (and ApplyCurrentValueAsStart): the current value becomes both ends.
// Created with OverrideValueOnAwake instead: the start value goes onto the target.
TEST_F(TweenComponentsTest, EveryValueKindCapturesAndOverridesAtCreation) {
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        auto* object = SceneObject::Create(k.name);
        object->SetActive(false);
        // Kinds without a capture flag skip this half but still go through the override half
        // below.
        if (game::TweenBase* t = k.add(*object, true)) {
            t->ApplyCurrentValueAsStart = true;
            t->SetDuration(0.25f);
            // Must come before activation, since that is when the value is captured.
            k.write(*object, 0.5f);
            object->SetActive(true);
            // Moves the property away from the captured 0.5. If the tween took its value at
            // Execute instead of at creation, the next check would read 0.25.
            k.write(*object, 0.25f);
            t->Execute(true);  // from the captured start to the captured finish: both 0.5
            EXPECT_FLOAT_EQ(k.read(*object), 0.5f);
            StepTime(0.25f);
            EXPECT_FLOAT_EQ(k.read(*object), 0.5f);
        }
        // Outside the if, because the object exists even when no tween was added to it.
        SceneObject::Destroy(object);

        auto* other = SceneObject::Create(k.name + " override");
        other->SetActive(false);
        game::TweenBase* u = k.add(*other, false);
        // Neither 0 nor 1, so the 0 read after activation can only come from the override.
        k.write(*other, 0.5f);
        u->OverrideValueOnAwake = true;
        other->SetActive(true);
        // Neither Execute nor a step comes before this check; the start value has to be applied
        // during activation itself.
        EXPECT_FLOAT_EQ(k.read(*other), 0);
        SceneObject::Destroy(other);
        Step();
    }
}

// The messages are compared as a whole list, so their text, number and order all matter. The
// tweens are then executed to show that they neither start nor log again.
TEST_F(TweenComponentsTest, MissingTargetsAreLoggedOnceInTheirFormAndTheTweenStaysInert) {
    // Has to exist before the first tween is added, as the errors are logged at creation.
    engine::LogCapture log;
    auto* object = SceneObject::Create("Icon");
    // The object is active, so each tween looks for its target as soon as it is added. A braced
    // list is evaluated from left to right, which fixes the order of the messages expected below.
    std::vector<game::TweenBase*> tweens = {
        object->AddComponent<game::CanvasGroupFadeTween>(), object->AddComponent<game::GraphicsColorTween>(),
        object->AddComponent<game::GraphicsFadeTween>(),    object->AddComponent<game::ImageFillAmountTween>(),
        object->AddComponent<game::RendererColorTween>(),   object->AddComponent<game::SliderValueTween>(),
        object->AddComponent<game::SpriteAlphaTween>(),
    };
    // A renderer there, but no material at that index.
    auto* withRenderer = SceneObject::Create("Glow");
    withRenderer->AddComponent<engine::SpriteRenderer>();
    // Inactive while the tween is set up, so that the material index is already 1 when creation
    // checks it.
    withRenderer->SetActive(false);
    auto* glow = withRenderer->AddComponent<game::RendererCustomFloatTween>();
    glow->MaterialIndex = 1;
    withRenderer->SetActive(true);
    // Added last, matching its place at the end of the expected messages.
    tweens.push_back(glow);

    // Builds the shared message form with the kind and the object name in colour tags.
    // SpriteAlphaTween has a plain form of its own, so its line is written out in full.
    auto common = [](const std::string& text, const std::string& kind, const std::string& name) {
        return text + " for tween <color=#FD811E>" + kind + "</color> on object <color=#FFFFFF>" + name +
               "</color> !";
    };
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{
                                common("There`s no CanvasGroup", "CanvasGroupFadeTween", "Icon"),
                                common("There`s no Graphic", "GraphicsColorTween", "Icon"),
                                common("There`s no Graphic", "GraphicsFadeTween", "Icon"),
                                common("There`s no Image", "ImageFillAmountTween", "Icon"),
                                common("There`s no Renderer or Material", "RendererColorTween", "Icon"),
                                common("There`s no Slider", "SliderValueTween", "Icon"),
                                "There`s no Image for tween on Icon!",
                                common("There`s no Renderer or Material", "RendererCustomFloatTween", "Glow"),
                            }));
    for (game::TweenBase* t : tweens) {
        // Subscribed before Execute, otherwise a start raised inside that call would go uncounted.
        Counter events(*t);
        t->Execute(true);
        EXPECT_FALSE(t->CanBeExecuted());
        EXPECT_EQ(events.started, 0);
    }
    // Seven messages from Icon and one from Glow: the Execute calls in the loop added none.
    EXPECT_EQ(log.Errors().size(), 8u);
}

}  // namespace
