#pragma once
#include <functional>
#include <vector>

#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/ui/tweens/TweenBase.h"
#include "game/ui/windows/IWindowAnimation.h"

namespace game {

// Opens a window by executing its open tweens and closes it by executing its close tweens, reporting
// back once every close tween has completed.
class TweenAnimationWindow : public engine::Component, public IWindowAnimation {
  public:
    HOG_CLONEABLE(TweenAnimationWindow)
    TweenAnimationWindow() = default;
    TweenAnimationWindow(const TweenAnimationWindow& other);

    bool _openStraight = true;
    bool _closeStraight = false;
    std::vector<engine::Ref<TweenBase>> _openTweens;
    std::vector<engine::Ref<TweenBase>> _closeTweens;

    void Open() override;
    void Close(std::function<void()> action) override;
    bool IsCloseWaiting() const { return static_cast<bool>(closeWait_); }

  protected:
    void OnCloned(const engine::CloneMap& map) override;

  private:
    void StopCloseAnimation();
    bool CloseTweensCompleted() const;
    engine::Task<> CloseWait(std::function<void()> action, engine::CancellationToken token);

    // The running close-wait routine (empty when no close is pending).
    engine::CancellationTokenSource closeWait_{nullptr};
};

}  // namespace game
