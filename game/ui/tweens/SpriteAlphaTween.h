#pragma once
#include "engine/render/SpriteRenderer.h"
#include "game/ui/tweens/ValueTween.h"

namespace game {

// Fades the alpha of a sprite renderer's colour.
class SpriteAlphaTween : public ValueTween<float> {
  public:
    HOG_CLONEABLE(SpriteAlphaTween)
    engine::Ref<engine::SpriteRenderer> TargetSprite;
    float StartAlpha = 0;
    float EndAlpha = 0;
    bool SetCurrentAlphaAsFinishValue = false;

  protected:
    bool ResolveTarget() override;
    bool HasTarget() const override { return static_cast<bool>(TargetSprite); }
    engine::SceneObject* LinkObject() const override { return &TargetSprite->gameObject(); }
    float& StartField() override { return StartAlpha; }
    float& FinishField() override { return EndAlpha; }
    float Read() const override { return TargetSprite ? TargetSprite->color.a : 0.0f; }
    void Write(float value) override {
        if (auto* s = TargetSprite.Get()) s->color.a = value;
    }
    bool CaptureFinishFlag() const override { return SetCurrentAlphaAsFinishValue; }
    void OnCloned(const engine::CloneMap& map) override { TargetSprite.Remap(map); }
};

}  // namespace game
