#pragma once
#include "engine/core/Math.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/PropertyTween.h"
#include "game/ui/tweens/TransformRef.h"

namespace game {

// Scales a transform (local scale).
class ChangeScaleTween : public PropertyTween<ChangeScaleTween, engine::Transform, engine::Vec3> {
  public:
    HOG_CLONEABLE(ChangeScaleTween)
    TransformRef TransformToChange;
    engine::Vec3 StartScale{};
    engine::Vec3 FinishScale{};
    bool SetCurrentScaleAsFinishValue = false;

  private:
    friend PropertyTween;
    static constexpr auto TARGET = &ChangeScaleTween::TransformToChange;
    static constexpr auto START = &ChangeScaleTween::StartScale;
    static constexpr auto FINISH = &ChangeScaleTween::FinishScale;
    static constexpr auto CAPTURE = &ChangeScaleTween::SetCurrentScaleAsFinishValue;
    engine::Vec3 Get(const engine::Transform& t) const { return t.localScale(); }
    void Set(engine::Transform& t, engine::Vec3 scale) const { t.SetLocalScale(scale); }
    engine::Tween Build(engine::Transform& t, engine::Vec3 end, float duration) {
        return engine::TransformTweens::Scale(t, end, duration);
    }
};

}  // namespace game
