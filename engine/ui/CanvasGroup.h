#pragma once
#include "engine/scene/Component.h"

namespace engine {

class SceneObject;

// Settings shared by an object and everything below it: alpha multiplies the drawn colours, interactable
// false disables the selectables, blocksRaycasts false lets touches through. Nested groups combine unless
// a group ignores its parents.
class CanvasGroup : public Component {
  public:
    HOG_CLONEABLE(CanvasGroup)
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values for an object, from its own group up to the canvas.
    static float EffectiveAlpha(const SceneObject& object);
    static bool EffectiveInteractable(const SceneObject& object);
    static bool EffectiveBlocksRaycasts(const SceneObject& object);

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
