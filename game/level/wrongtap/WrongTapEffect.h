#pragma once
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/camera/InputHandler.h"
#include "game/level/wrongtap/WrongTapLogic.h"

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine

namespace game {

class InputHandler;
class WrongTapLogic;

// An element of the overlay interface that plays a particle burst where the wrong tap was.
class WrongTapEffect : public engine::Component, public engine::Injectable<WrongTapEffect> {
  public:
    HOG_CLONEABLE(WrongTapEffect)
    WrongTapEffect() = default;
    WrongTapEffect(const WrongTapEffect& other) : Component(other) {}
    ~WrongTapEffect() override;

    // Injection method: keeps the service and listens to its PlayTap. The input gives the tap position.
    void Construct(WrongTapLogic& wrongTapLogic, engine::Optional<InputHandler> input);

    // Moves to the recorded press position and restarts the burst there.
    void PlayWrongTap();

    engine::ParticleSystem* system() const { return _system.Get(); }
    int PlayedCount() const { return played_; }

    // An interface object under `parent` carrying the effect and its burst (a ParticleSystem in
    // interface space drawn by a ParticleGraphic), ready for Construct.
    static WrongTapEffect* Create(engine::RectTransform* parent);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    WrongTapLogic* _wrongTapLogic = nullptr;
    engine::Ref<InputHandler> input;
    engine::Ref<engine::RectTransform> _rect;
    engine::Ref<engine::ParticleSystem> _system;
    engine::Subscription tapSub_;
    int played_ = 0;
};

}  // namespace game
