#pragma once
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/camera/InputHandler.h"
#include "game/level/wrongtap/WrongTapLogic.h"

namespace game {

class InteractiveObject;
class InputHandler;
class WrongTapLogic;

// The map background. A press on it that ends within AWAIT_SEC (the finger is up again) is a wrong tap;
// a press that turns into a drag or a hold is not. Its box collider is also the map rectangle for the
// segment grid, the movement area and the whole-map zoom.
class WrongObject : public engine::Component, public engine::Injectable<WrongObject> {
  public:
    HOG_CLONEABLE(WrongObject)
    WrongObject() = default;
    WrongObject(const WrongObject& other) : Component(other) {}
    ~WrongObject() override;

    static constexpr float AWAIT_SEC = 0.1f;

    // Injection method. Without an input every press counts as a tap.
    void Construct(WrongTapLogic& tapLogic, engine::Optional<InputHandler> input);

    engine::Ref<InteractiveObject> _interactive;

    // Presses waiting for their verdict (tests).
    int PendingPresses() const { return pending_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnTouched();
    engine::Task<> DecideTap();

    WrongTapLogic* _tapLogic = nullptr;
    engine::Ref<InputHandler> _input;
    engine::Subscription touchSub_;
    engine::CancellationTokenSource lifetime_;
    int pending_ = 0;
};

}  // namespace game
