#include "game/ads/AbstractRvButton.h"

#include "engine/scene/SceneObject.h"

namespace game {

void AbstractRvButton::OnEnable() {
    if (!Button) Button.Reset(gameObject().GetComponent<engine::Button>());
    if (auto* button = Button.Get()) {
        engine::Ref<engine::Component> self(this);
        _click = button->onClick.Subscribe([this, self] {
            if (self) OnClick();
        });
    }
}

void AbstractRvButton::OnDisable() {
    _click->Reset();
}

void AbstractRvButton::Listen() {
    if (!Controller) return;
    *_waiting = true;
    _shown = Controller->OnRvShown.Subscribe([this](bool earned, const std::string&) {
        if (*_inShow) {
            *_earlyAnswer = earned;
            return;
        }
        Finish(earned);
    });
    _failed = Controller->OnRvShowFailed.Subscribe([this](const std::string&, AdFailReason) {
        if (*_inShow) {
            *_earlyAnswer = false;
            return;
        }
        Finish(false);
    });
}

void AbstractRvButton::StopListening() {
    *_waiting = false;
    _shown->Reset();
    _failed->Reset();
}

void AbstractRvButton::Finish(bool earned) {
    StopListening();
    if (earned)
        OnRewardApplied.Raise();
    else
        OnRewardNotApplied.Raise();
}

void AbstractRvButton::OnClick() {
    engine::Ref<engine::Component> self(this);
    // Listening starts before the show, so an answer given inside ShowRv is not lost. A press while
    // this button's video is still open keeps waiting for that video.
    bool wasWaiting = *_waiting;
    if (!wasWaiting) Listen();
    *_inShow = true;
    *_earlyAnswer = std::nullopt;
    bool started = Controller && Controller->ShowRv(Placement);
    if (!self) return;
    *_inShow = false;
    if (!started) {
        if (!wasWaiting) StopListening();
        OnCantShowRv();
        OnRewardNotApplied.Raise();
        return;
    }
    OnClicked.Raise();
    if (!self) return;
    if (auto early = *_earlyAnswer) Finish(*early);
}

}  // namespace game
