#pragma once
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/camera/InputHandler.h"

namespace game {

// On every tappable object: turns the engine's press report on the object's collider into OnTouched,
// unless the interface covers the pointer. Acts at touch-down; no release or drag test.
class InteractiveObject : public engine::Component,
                          public engine::IPressHandler,
                          public engine::Injectable<InteractiveObject> {
  public:
    HOG_CLONEABLE(InteractiveObject)

    // Injection: the touch input, when the scene binds one.
    void Construct(engine::Optional<InputHandler> input);

    engine::Event<InteractiveObject, InteractiveObject*> OnTouched;

    // The configured renderer, else (cached) the first sprite renderer on the object or its children,
    // inactive ones included.
    engine::SpriteRenderer* Renderer();

    void OnPress(const engine::PressEventData& data) override;
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<engine::SpriteRenderer> _renderer;
    engine::Ref<InputHandler> _input;
};

}  // namespace game
