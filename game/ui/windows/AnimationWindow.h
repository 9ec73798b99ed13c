#pragma once
#include <functional>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/async/CancellationTokenSource.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/ui/windows/IWindowAnimation.h"

namespace game {

// Opens and closes a window through a boolean flag of the animator on its object; a close reports
// back after _closeAnimTime seconds of real time.
class AnimationWindow : public engine::Component, public IWindowAnimation {
  public:
    HOG_CLONEABLE(AnimationWindow)
    AnimationWindow() = default;
    AnimationWindow(const AnimationWindow& other)
        : engine::Component(other), _animOpenKey(other._animOpenKey), _closeAnimTime(other._closeAnimTime) {}

    std::string _animOpenKey = "IsOpen";
    float _closeAnimTime = 0;

    // Cancels a close wait still pending and raises the flag.
    void Open() override;
    void Close(std::function<void()> action) override;
    bool IsCloseWaiting() const { return static_cast<bool>(closeWait_); }

  protected:
    // Adds the animator the component needs when the object has none.
    void Awake() override;
    void OnEnable() override { Open(); }

  private:
    engine::Task<> CloseWait(float seconds, std::function<void()> action, engine::CancellationToken token);
    void CancelCloseWait();

    engine::Ref<engine::Animator> _anim;
    engine::CancellationTokenSource closeWait_{nullptr};
};

}  // namespace game
