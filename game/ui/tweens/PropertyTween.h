#pragma once
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "game/ui/tweens/OwnTarget.h"
#include "game/ui/tweens/TweenBase.h"

namespace game {

// One property of one target animated between a start and a finish value: the template of every kind
// with values. A kind declares its configured fields, points the template at them and gives the
// property's getter and setter on the target:
//
//   class ImageFillAmountTween : public PropertyTween<ImageFillAmountTween, engine::Image, float> {
//     public:
//       HOG_CLONEABLE(ImageFillAmountTween)
//       engine::Ref<engine::Image> TargetImage;     // left empty: the own object's image
//       float StartValue = 0;
//       float FinishValue = 0;
//       bool SetCurrentFillAsFinishValue = false;   // when created, the current fill becomes the finish
//     private:
//       friend PropertyTween;
//       static constexpr auto TARGET = &ImageFillAmountTween::TargetImage;
//       static constexpr auto START = &ImageFillAmountTween::StartValue;
//       static constexpr auto FINISH = &ImageFillAmountTween::FinishValue;
//       static constexpr auto CAPTURE = &ImageFillAmountTween::SetCurrentFillAsFinishValue;  // optional
//       static constexpr const char* MISSING = "There`s no Image";  // optional: logged, the tween inert
//       float Get(const engine::Image& image) const { return image.fillAmount(); }
//       void Set(engine::Image& image, float fill) const { image.SetFillAmount(fill); }
//   };
//
// The engine tween animates the value through the getter and setter; a kind with a dedicated engine
// builder (moves, turns, scale, jumps) declares `Build(target, end, duration)` instead. A kind without
// MISSING never logs (its target is always there, or it just never runs without one); one that finds
// its target in another way declares `ResolveTarget()` and `OnCloned()` of its own (the renderer kinds:
// TARGET is the material resolved from the configured renderer, see RendererMaterialTween).
template <typename Kind, typename Target, typename T>
class PropertyTween : public TweenBase {
  public:
    void ResetValue(bool applyStartValue) override {
        if (Target* target = Self().PropertyTarget())
            Self().Set(*target, applyStartValue ? Self().*Kind::START : Self().*Kind::FINISH);
    }
    void ApplyCurrentValueAsStartValue() override {
        if (Target* target = Self().PropertyTarget()) Self().*Kind::START = Self().Get(*target);
    }

  protected:
    using TweenBase::TweenBase;

    // Where the property is read and written; null when there is none (any more).
    Target* PropertyTarget() const { return (Self().*Kind::TARGET).Get(); }

    bool ResolveTarget() override {
        if (UseOwnIfEmpty(Self().*Kind::TARGET, gameObject())) return true;
        return Self().ReportMissingTarget();
    }
    // False leaves the tween inert.
    bool ReportMissingTarget() {
        if constexpr (requires { Kind::MISSING; }) {
            LogError(Kind::MISSING);
            return false;
        } else {
            return true;
        }
    }
    bool HasTarget() const override { return Self().PropertyTarget() != nullptr; }
    engine::SceneObject* LinkObject() const override { return &Self().PropertyTarget()->gameObject(); }
    void CaptureFinishValue() override {
        if constexpr (requires { Kind::CAPTURE; }) {
            Target* target = Self().PropertyTarget();
            if (Self().*Kind::CAPTURE && target) Self().*Kind::FINISH = Self().Get(*target);
        }
    }
    engine::Tween CreateTween(bool straight) override {
        _endValue = straight ? Self().*Kind::FINISH : Self().*Kind::START;
        Target& target = *Self().PropertyTarget();  // Execute checked HasTarget
        if constexpr (requires(Kind& kind, Target& t, T v) { kind.Build(t, v, 0.0f); }) {
            return Self().Build(target, _endValue, Duration());
        } else {
            // Through the getter and setter; the component may go before its engine tween does.
            engine::Ref<engine::Component> self(this);
            return engine::Tween::To<T>(
                [self, this] {
                    Target* t = self ? Self().PropertyTarget() : nullptr;
                    return t ? Self().Get(*t) : T{};
                },
                [self, this](T value) {
                    if (Target* t = self ? Self().PropertyTarget() : nullptr) Self().Set(*t, value);
                },
                _endValue, Duration());
        }
    }
    void OnCloned(const engine::CloneMap& map) override { (Self().*Kind::TARGET).Remap(map); }

    // The end value of the current run.
    T _endValue{};

  private:
    Kind& Self() { return static_cast<Kind&>(*this); }
    const Kind& Self() const { return static_cast<const Kind&>(*this); }
};

}  // namespace game
