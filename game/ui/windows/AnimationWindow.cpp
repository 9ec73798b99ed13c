#include "game/ui/windows/AnimationWindow.h"

#include "engine/async/LifetimeTokens.h"
#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"

namespace game {

void AnimationWindow::Awake() {
    auto* animator = gameObject().GetComponent<engine::Animator>();
    if (!animator) animator = gameObject().AddComponent<engine::Animator>();
    _anim.Reset(animator);
}

void AnimationWindow::CancelCloseWait() {
    if (!closeWait_) return;
    auto source = closeWait_;
    closeWait_ = engine::CancellationTokenSource(nullptr);
    source.Cancel();
}

void AnimationWindow::Open() {
    CancelCloseWait();
    if (auto* animator = _anim.Get()) animator->SetBool(_animOpenKey, true);
}

void AnimationWindow::Close(std::function<void()> action) {
    CancelCloseWait();
    if (auto* animator = _anim.Get()) animator->SetBool(_animOpenKey, false);
    closeWait_ =
        engine::CancellationTokenSource::CreateLinked({engine::GetCancellationTokenOnDestroy(*this)});
    CloseWait(_closeAnimTime, std::move(action), closeWait_.Token()).Forget();
}

engine::Task<> AnimationWindow::CloseWait(float seconds, std::function<void()> action,
                                          engine::CancellationToken token) {
    co_await engine::Wait::Seconds(seconds, /*unscaled*/ true, token);
    closeWait_ = engine::CancellationTokenSource(nullptr);
    if (action) action();
}

}  // namespace game
