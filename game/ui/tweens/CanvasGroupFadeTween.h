#pragma once
#include "engine/ui/CanvasGroup.h"
#include "game/ui/tweens/PropertyTween.h"

namespace game {

// Fades a canvas group's alpha.
class CanvasGroupFadeTween : public PropertyTween<CanvasGroupFadeTween, engine::CanvasGroup, float> {
  public:
    HOG_CLONEABLE(CanvasGroupFadeTween)
    engine::Ref<engine::CanvasGroup> TargetCanvasGroup;
    float StartAlpha = 0;
    float EndAlpha = 0;
    bool SetCurrentAlphaAsFinishValue = false;

  private:
    friend PropertyTween;
    static constexpr auto TARGET = &CanvasGroupFadeTween::TargetCanvasGroup;
    static constexpr auto START = &CanvasGroupFadeTween::StartAlpha;
    static constexpr auto FINISH = &CanvasGroupFadeTween::EndAlpha;
    static constexpr auto CAPTURE = &CanvasGroupFadeTween::SetCurrentAlphaAsFinishValue;
    static constexpr const char* MISSING = "There`s no CanvasGroup";
    float Get(const engine::CanvasGroup& group) const { return group.alpha; }
    void Set(engine::CanvasGroup& group, float alpha) const { group.alpha = alpha; }
};

}  // namespace game
