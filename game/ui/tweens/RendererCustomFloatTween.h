#pragma once
#include <string>

#include "game/ui/tweens/RendererMaterialTween.h"

namespace game {

// Animates a named float property of material number MaterialIndex of a renderer.
class RendererCustomFloatTween : public RendererMaterialTween<RendererCustomFloatTween, float> {
  public:
    HOG_CLONEABLE(RendererCustomFloatTween)
    std::string ValueName;
    float StartValue = 0;
    float FinishValue = 0;

  private:
    friend PropertyTween;
    static constexpr auto START = &RendererCustomFloatTween::StartValue;
    static constexpr auto FINISH = &RendererCustomFloatTween::FinishValue;
    float Get(const engine::SpriteRenderer& r) const {
        auto it = r.materialFloats.find(ValueName);
        return it == r.materialFloats.end() ? 0.0f : it->second;
    }
    void Set(engine::SpriteRenderer& r, float value) const { r.materialFloats[ValueName] = value; }
};

}  // namespace game
