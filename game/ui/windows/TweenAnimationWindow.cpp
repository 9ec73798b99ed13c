#include "game/ui/windows/TweenAnimationWindow.h"

#include "engine/async/LifetimeTokens.h"
#include "engine/async/Wait.h"
#include "engine/scene/SceneObject.h"

namespace game {

TweenAnimationWindow::TweenAnimationWindow(const TweenAnimationWindow& other)
    : engine::Component(other),
      _openStraight(other._openStraight),
      _closeStraight(other._closeStraight),
      _openTweens(other._openTweens),
      _closeTweens(other._closeTweens) {}

void TweenAnimationWindow::OnCloned(const engine::CloneMap& map) {
    for (auto& t : _openTweens) t.Remap(map);
    for (auto& t : _closeTweens) t.Remap(map);
}

void TweenAnimationWindow::Open() {
    StopCloseAnimation();
    auto tweens = _openTweens;
    for (auto& t : tweens)
        if (auto* tween = t.Get()) tween->Execute(_openStraight);
}

void TweenAnimationWindow::StopCloseAnimation() {
    auto tweens = _closeTweens;
    for (auto& t : tweens)
        if (auto* tween = t.Get()) tween->Kill();
    if (closeWait_) {
        auto source = closeWait_;
        closeWait_ = engine::CancellationTokenSource(nullptr);
        source.Cancel();
    }
}

void TweenAnimationWindow::Close(std::function<void()> action) {
    StopCloseAnimation();
    if (_closeTweens.empty() || !gameObject().activeInHierarchy()) {
        if (action) action();
        return;
    }
    auto tweens = _closeTweens;
    for (auto& t : tweens)
        if (auto* tween = t.Get()) tween->Execute(_closeStraight);
    closeWait_ =
        engine::CancellationTokenSource::CreateLinked({engine::GetCancellationTokenOnDestroy(*this)});
    CloseWait(std::move(action), closeWait_.Token()).Forget();
}

// A close tween that was destroyed cannot hold the window open.
bool TweenAnimationWindow::CloseTweensCompleted() const {
    for (auto& t : _closeTweens)
        if (auto* tween = t.Get(); tween && !tween->IsCompleted()) return false;
    return true;
}

engine::Task<> TweenAnimationWindow::CloseWait(std::function<void()> action,
                                               engine::CancellationToken token) {
    co_await engine::Wait::NextFrame(token);
    co_await engine::Wait::Until([this] { return CloseTweensCompleted(); }, token);
    closeWait_ = engine::CancellationTokenSource(nullptr);
    if (action) action();
}

}  // namespace game
