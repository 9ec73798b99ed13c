#include "game/level/wrongtap/WrongObject.h"

#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"
#include "game/camera/InputHandler.h"
#include "game/level/items/InteractiveObject.h"
#include "game/level/wrongtap/WrongTapLogic.h"

namespace game {

WrongObject::~WrongObject() = default;

void WrongObject::Construct(WrongTapLogic& tapLogic, engine::Optional<InputHandler> input) {
    _tapLogic = &tapLogic;
    _input.Reset(input.get());
}

void WrongObject::Awake() {
    if (!_interactive) _interactive.Reset(gameObject().GetComponent<InteractiveObject>());
    if (auto* interactive = _interactive.Get())
        touchSub_ = interactive->OnTouched.Subscribe([this](InteractiveObject*) { OnTouched(); });
    // Behind the hidden objects, away from the camera.
    engine::Vec3 p = transform().position();
    transform().SetPosition({p.x, p.y, p.z + 0.1f});
}

void WrongObject::OnDestroy() {
    touchSub_.Reset();
    lifetime_.Cancel();
}

void WrongObject::OnTouched() {
    DecideTap().Forget();
}

engine::Task<> WrongObject::DecideTap() {
    engine::Ref<InputHandler> input = _input;
    if (input) input->SavePosition();
    ++pending_;
    // The routine outlives nothing: destruction cancels the wait and the frame is dropped there.
    co_await engine::Wait::Seconds(AWAIT_SEC, false, lifetime_.Token());
    --pending_;
    bool stillDown = input && input->IsPointerDown();
    if (!stillDown && _tapLogic) _tapLogic->PlayWrongTap();
}

}  // namespace game
