#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

class TweenBase;

// The full-screen curtain drawn over scene changes. Its fade tween, run forwards, shows it; a request
// while it fades takes it on from where it is, never back to either end first.
class LoadingCurtain : public engine::Component {
  public:
    HOG_CLONEABLE(LoadingCurtain)
    void OnCloned(const engine::CloneMap& map) override;

    engine::Ref<TweenBase> _tween;
    // Blocks touches while shown, lets them through while hidden.
    engine::Ref<engine::CanvasGroup> _group;

    // Seconds of the fade (0 without a tween).
    float Duration() const;
    // Shows (forwards) or hides (backwards) the curtain.
    void SetActive(bool isActive);
    bool IsShown() const { return shown_; }

  private:
    bool shown_ = false;
};

}  // namespace game
