#pragma once
#include "engine/ui/Graphic.h"
#include "game/ui/tweens/PropertyTween.h"

namespace game {

// Fades the alpha of an interface graphic's colour.
class GraphicsFadeTween : public PropertyTween<GraphicsFadeTween, engine::Graphic, float> {
  public:
    HOG_CLONEABLE(GraphicsFadeTween)
    engine::Ref<engine::Graphic> TargetGraphic;
    float StartAlpha = 0;   // minimum 0
    float FinishAlpha = 1;  // minimum 0
    bool SetCurrentColorAsFinishValue = false;

  private:
    friend PropertyTween;
    static constexpr auto TARGET = &GraphicsFadeTween::TargetGraphic;
    static constexpr auto START = &GraphicsFadeTween::StartAlpha;
    static constexpr auto FINISH = &GraphicsFadeTween::FinishAlpha;
    static constexpr auto CAPTURE = &GraphicsFadeTween::SetCurrentColorAsFinishValue;
    static constexpr const char* MISSING = "There`s no Graphic";
    float Get(const engine::Graphic& g) const { return g.color.a; }
    void Set(engine::Graphic& g, float alpha) const { g.color.a = alpha; }
};

}  // namespace game
