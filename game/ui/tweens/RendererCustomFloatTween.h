#pragma once
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "game/ui/tweens/ValueTween.h"

namespace game {

// Animates a named float property of material number MaterialIndex of a renderer (a sprite renderer's
// own material values; only index 0 exists).
class RendererCustomFloatTween : public ValueTween<float> {
  public:
    HOG_CLONEABLE(RendererCustomFloatTween)
    engine::Ref<engine::SpriteRenderer> TargetRenderer;
    int MaterialIndex = 0;
    std::string ValueName;
    float StartValue = 0;
    float FinishValue = 0;

  protected:
    bool ResolveTarget() override;
    bool HasTarget() const override { return static_cast<bool>(_targetMaterial); }
    engine::SceneObject* LinkObject() const override { return &_targetMaterial->gameObject(); }
    float& StartField() override { return StartValue; }
    float& FinishField() override { return FinishValue; }
    float Read() const override;
    void Write(float value) override {
        if (auto* r = _targetMaterial.Get()) r->materialFloats[ValueName] = value;
    }
    void OnCloned(const engine::CloneMap& map) override {
        TargetRenderer.Remap(map);
        _targetMaterial.Remap(map);
    }

    engine::Ref<engine::SpriteRenderer> _targetMaterial;
};

}  // namespace game
