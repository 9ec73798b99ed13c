#pragma once
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "game/ui/tweens/PropertyTween.h"

namespace game {

// Tints an interface graphic.
class GraphicsColorTween : public PropertyTween<GraphicsColorTween, engine::Graphic, engine::Color> {
  public:
    HOG_CLONEABLE(GraphicsColorTween)
    engine::Ref<engine::Graphic> TargetGraphic;
    engine::Color StartColor = engine::Color::White();
    engine::Color FinishColor = engine::Color::White();
    bool SetCurrentColorAsFinishValue = false;

  private:
    friend PropertyTween;
    static constexpr auto TARGET = &GraphicsColorTween::TargetGraphic;
    static constexpr auto START = &GraphicsColorTween::StartColor;
    static constexpr auto FINISH = &GraphicsColorTween::FinishColor;
    static constexpr auto CAPTURE = &GraphicsColorTween::SetCurrentColorAsFinishValue;
    static constexpr const char* MISSING = "There`s no Graphic";
    engine::Color Get(const engine::Graphic& g) const { return g.color; }
    void Set(engine::Graphic& g, engine::Color color) const { g.color = color; }
};

}  // namespace game
