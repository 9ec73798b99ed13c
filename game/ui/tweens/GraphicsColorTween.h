#pragma once
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "game/ui/tweens/ValueTween.h"

namespace game {

// Tints an interface graphic.
class GraphicsColorTween : public ValueTween<engine::Color> {
  public:
    HOG_CLONEABLE(GraphicsColorTween)
    engine::Ref<engine::Graphic> TargetGraphic;
    engine::Color StartColor = engine::Color::White();
    engine::Color FinishColor = engine::Color::White();
    bool SetCurrentColorAsFinishValue = false;

  protected:
    bool ResolveTarget() override;
    bool HasTarget() const override { return static_cast<bool>(TargetGraphic); }
    engine::SceneObject* LinkObject() const override { return &TargetGraphic->gameObject(); }
    engine::Color& StartField() override { return StartColor; }
    engine::Color& FinishField() override { return FinishColor; }
    engine::Color Read() const override { return TargetGraphic ? TargetGraphic->color : engine::Color{}; }
    void Write(engine::Color value) override {
        if (auto* g = TargetGraphic.Get()) g->color = value;
    }
    bool CaptureFinishFlag() const override { return SetCurrentColorAsFinishValue; }
    void OnCloned(const engine::CloneMap& map) override { TargetGraphic.Remap(map); }
};

}  // namespace game
