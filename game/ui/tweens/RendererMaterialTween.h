#pragma once
#include "engine/render/SpriteRenderer.h"
#include "game/ui/tweens/PropertyTween.h"

namespace game {

// The part the renderer kinds share: material number MaterialIndex of a renderer is their target. A
// sprite renderer has one material of its own (its colour and values), so only index 0 exists, and a
// change stays on that renderer.
template <typename Kind, typename T>
class RendererMaterialTween : public PropertyTween<Kind, engine::SpriteRenderer, T> {
  public:
    engine::Ref<engine::SpriteRenderer> TargetRenderer;
    int MaterialIndex = 0;

  protected:
    friend PropertyTween<Kind, engine::SpriteRenderer, T>;

    // The renderer whose material was resolved (none when MaterialIndex is out of range). The property
    // lives there, not on the configured renderer.
    engine::Ref<engine::SpriteRenderer> _targetMaterial;
    static constexpr auto TARGET = &RendererMaterialTween::_targetMaterial;

    bool ResolveTarget() override {
        UseOwnIfEmpty(TargetRenderer, this->gameObject());
        if (TargetRenderer && MaterialIndex == 0) _targetMaterial = TargetRenderer;
        if (_targetMaterial) return true;
        this->LogError("There`s no Renderer or Material");
        return false;
    }
    void OnCloned(const engine::CloneMap& map) override {
        TargetRenderer.Remap(map);
        _targetMaterial.Remap(map);
    }
};

}  // namespace game
