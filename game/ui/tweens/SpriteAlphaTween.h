#pragma once
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ui/tweens/PropertyTween.h"

namespace game {

// Fades the alpha of a sprite renderer's colour.
class SpriteAlphaTween : public PropertyTween<SpriteAlphaTween, engine::SpriteRenderer, float> {
  public:
    HOG_CLONEABLE(SpriteAlphaTween)
    engine::Ref<engine::SpriteRenderer> TargetSprite;
    float StartAlpha = 0;
    float EndAlpha = 0;
    bool SetCurrentAlphaAsFinishValue = false;

  private:
    friend PropertyTween;
    static constexpr auto TARGET = &SpriteAlphaTween::TargetSprite;
    static constexpr auto START = &SpriteAlphaTween::StartAlpha;
    static constexpr auto FINISH = &SpriteAlphaTween::EndAlpha;
    static constexpr auto CAPTURE = &SpriteAlphaTween::SetCurrentAlphaAsFinishValue;
    // This kind has always logged a plain message of its own rather than the common format.
    bool ReportMissingTarget() {
        engine::Log::Error("There`s no Image for tween on " + gameObject().name + "!");
        return false;
    }
    float Get(const engine::SpriteRenderer& sprite) const { return sprite.color.a; }
    void Set(engine::SpriteRenderer& sprite, float alpha) const { sprite.color.a = alpha; }
};

}  // namespace game
