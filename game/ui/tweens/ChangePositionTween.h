#pragma once
#include "engine/core/Math.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/PropertyTween.h"
#include "game/ui/tweens/TransformRef.h"

namespace game {

// Moves a transform's local position (ChangeLocalPosition) or world position.
class ChangePositionTween : public PropertyTween<ChangePositionTween, engine::Transform, engine::Vec3> {
  public:
    HOG_CLONEABLE(ChangePositionTween)
    TransformRef TransformToChange;
    bool ChangeLocalPosition = false;
    engine::Vec3 StartPosition{};
    engine::Vec3 FinishPosition{};
    bool SetCurrentPositionAsFinishValue = false;

  protected:
    // The path to `end`; a jump takes another one.
    virtual engine::Tween Build(engine::Transform& t, engine::Vec3 end, float duration) {
        return ChangeLocalPosition ? engine::TransformTweens::LocalMove(t, end, duration)
                                   : engine::TransformTweens::Move(t, end, duration);
    }

  private:
    friend PropertyTween;
    static constexpr auto TARGET = &ChangePositionTween::TransformToChange;
    static constexpr auto START = &ChangePositionTween::StartPosition;
    static constexpr auto FINISH = &ChangePositionTween::FinishPosition;
    static constexpr auto CAPTURE = &ChangePositionTween::SetCurrentPositionAsFinishValue;
    engine::Vec3 Get(const engine::Transform& t) const { return ChangeLocalPosition ? t.localPosition() : t.position(); }
    void Set(engine::Transform& t, engine::Vec3 p) const {
        if (ChangeLocalPosition) {
            t.SetLocalPosition(p);
        } else {
            t.SetPosition(p);
        }
    }
};

}  // namespace game
