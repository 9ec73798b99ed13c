#pragma once
#include "engine/core/Math.h"
#include "game/ui/tweens/RendererMaterialTween.h"

namespace game {

// Tints the main colour of material number MaterialIndex of a renderer.
class RendererColorTween : public RendererMaterialTween<RendererColorTween, engine::Color> {
  public:
    HOG_CLONEABLE(RendererColorTween)
    engine::Color StartColor = engine::Color::White();
    engine::Color FinishColor = engine::Color::White();
    // Captures the whole current colour as FinishColor.
    bool SetCurrentAlphaAsFinishValue = false;

  private:
    friend PropertyTween;
    static constexpr auto START = &RendererColorTween::StartColor;
    static constexpr auto FINISH = &RendererColorTween::FinishColor;
    static constexpr auto CAPTURE = &RendererColorTween::SetCurrentAlphaAsFinishValue;
    engine::Color Get(const engine::SpriteRenderer& r) const { return r.color; }
    void Set(engine::SpriteRenderer& r, engine::Color color) const { r.color = color; }
};

}  // namespace game
