#pragma once
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/tweens/PropertyTween.h"

namespace game {

// Moves an interface rectangle's anchored position (x, y; z is ignored and captured as 0). Left empty,
// the target is the own object's rect transform; without one the tween never runs, and says nothing.
class ChangeAnchoredPositionTween
    : public PropertyTween<ChangeAnchoredPositionTween, engine::RectTransform, engine::Vec3> {
  public:
    HOG_CLONEABLE(ChangeAnchoredPositionTween)
    engine::Ref<engine::RectTransform> TransformToChange;
    engine::Vec3 StartPosition{};
    engine::Vec3 FinishPosition{};
    bool SetCurrentPositionAsFinishValue = false;

  private:
    friend PropertyTween;
    static constexpr auto TARGET = &ChangeAnchoredPositionTween::TransformToChange;
    static constexpr auto START = &ChangeAnchoredPositionTween::StartPosition;
    static constexpr auto FINISH = &ChangeAnchoredPositionTween::FinishPosition;
    static constexpr auto CAPTURE = &ChangeAnchoredPositionTween::SetCurrentPositionAsFinishValue;
    engine::Vec3 Get(const engine::RectTransform& rect) const {
        engine::Vec2 p = rect.anchoredPosition();
        return {p.x, p.y, 0};
    }
    void Set(engine::RectTransform& rect, engine::Vec3 p) const { rect.SetAnchoredPosition({p.x, p.y}); }
};

}  // namespace game
