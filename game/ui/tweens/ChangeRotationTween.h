#pragma once
#include "engine/core/Math.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui/tweens/PropertyTween.h"
#include "game/ui/tweens/TransformRef.h"

namespace game {

// Turns a transform (local or world rotation) the shortest way. Values are Euler angles in degrees;
// the scene is flat, so only z turns, and a captured rotation reads 0..360.
class ChangeRotationTween : public PropertyTween<ChangeRotationTween, engine::Transform, engine::Vec3> {
  public:
    HOG_CLONEABLE(ChangeRotationTween)
    TransformRef TransformToChange;
    bool ChangeLocalRotation = false;
    engine::Vec3 StartValue{};
    engine::Vec3 FinishValue{};
    bool SetCurrentRotationAsFinishValue = false;

  private:
    friend PropertyTween;
    static constexpr auto TARGET = &ChangeRotationTween::TransformToChange;
    static constexpr auto START = &ChangeRotationTween::StartValue;
    static constexpr auto FINISH = &ChangeRotationTween::FinishValue;
    static constexpr auto CAPTURE = &ChangeRotationTween::SetCurrentRotationAsFinishValue;
    engine::Vec3 Get(const engine::Transform& t) const {
        return {0, 0, engine::Mathf::Repeat360(ChangeLocalRotation ? t.localRotation() : t.rotation())};
    }
    void Set(engine::Transform& t, engine::Vec3 euler) const {
        if (ChangeLocalRotation) {
            t.SetLocalRotation(euler.z);
        } else {
            t.SetRotation(euler.z);
        }
    }
    engine::Tween Build(engine::Transform& t, engine::Vec3 end, float duration) {
        return ChangeLocalRotation ? engine::TransformTweens::LocalRotate(t, end.z, duration, /*shortest*/ true)
                                   : engine::TransformTweens::Rotate(t, end.z, duration, /*shortest*/ true);
    }
};

}  // namespace game
