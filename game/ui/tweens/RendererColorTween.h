#pragma once
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/tweens/ValueTween.h"

namespace game {

// Tints the main colour of material number MaterialIndex of a renderer. A sprite renderer has one
// material of its own (its colour), so only index 0 exists and a change stays on that renderer.
class RendererColorTween : public ValueTween<engine::Color> {
  public:
    HOG_CLONEABLE(RendererColorTween)
    engine::Ref<engine::SpriteRenderer> TargetRenderer;
    int MaterialIndex = 0;
    engine::Color StartColor = engine::Color::White();
    engine::Color FinishColor = engine::Color::White();
    // Captures the whole current colour as FinishColor.
    bool SetCurrentAlphaAsFinishValue = false;

  protected:
    bool ResolveTarget() override;
    bool HasTarget() const override { return static_cast<bool>(_targetMaterial); }
    engine::SceneObject* LinkObject() const override { return &_targetMaterial->gameObject(); }
    engine::Color& StartField() override { return StartColor; }
    engine::Color& FinishField() override { return FinishColor; }
    engine::Color Read() const override { return _targetMaterial ? _targetMaterial->color : engine::Color{}; }
    void Write(engine::Color value) override {
        if (auto* r = _targetMaterial.Get()) r->color = value;
    }
    bool CaptureFinishFlag() const override { return SetCurrentAlphaAsFinishValue; }
    void OnCloned(const engine::CloneMap& map) override {
        TargetRenderer.Remap(map);
        _targetMaterial.Remap(map);
    }

    // The renderer whose material was resolved (none when MaterialIndex is out of range).
    engine::Ref<engine::SpriteRenderer> _targetMaterial;
};

}  // namespace game
