#pragma once
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/ui/tweens/TweenBase.h"

namespace game {

// The shared shape of kinds with a start and a finish value: a kind names its two value fields, reads
// and writes its target's value, and may build its own engine tween (the default animates the
// property through Read/Write from its value when the tween starts).
template <typename T>
class ValueTween : public TweenBase {
  public:
    void ResetValue(bool applyStartValue) override {
        if (HasTarget()) Write(applyStartValue ? StartField() : FinishField());
    }
    void ApplyCurrentValueAsStartValue() override {
        if (HasTarget()) StartField() = Read();
    }

  protected:
    virtual T& StartField() = 0;
    virtual T& FinishField() = 0;
    // The target's value, in the space the kind writes.
    virtual T Read() const = 0;
    virtual void Write(T value) = 0;
    virtual bool CaptureFinishFlag() const { return false; }
    virtual engine::Tween Build(T end, float duration) {
        engine::Ref<engine::Component> self(this);
        return engine::Tween::To<T>([self, this] { return self ? Read() : T{}; },
                                    [self, this](T v) {
                                        if (self) Write(v);
                                    },
                                    end, duration);
    }

    void CaptureFinishValue() override {
        if (CaptureFinishFlag() && HasTarget()) FinishField() = Read();
    }
    engine::Tween CreateTween(bool straight) override {
        _endValue = straight ? FinishField() : StartField();
        return Build(_endValue, Duration());
    }

    // The end value of the current run.
    T _endValue{};
};

}  // namespace game
