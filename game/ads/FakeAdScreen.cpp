/*
 * Plays the substitute adverts by switching scene objects on and off. Showing a screen resets its
 * timer, and Update then counts unscaled time, so a game paused through its time scale does not
 * stall an advert. Button presses and the automatic answers end in the same close methods, so
 * listeners cannot tell them apart.
 */
#include "game/ads/FakeAdScreen.h"

#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace game {

// Points the copied references at the copy's own objects. A newly added object reference needs a
// line here too, or a clone would go on using the original's object.
void FakeAdScreen::OnCloned(const engine::CloneMap& map) {
    _fakeInterstitialScreen.Remap(map);
    _fakeRvScreen.Remap(map);
    _fakeBanner.Remap(map);
    _closeInterstitialButton.Remap(map);
    _closeRvButton.Remap(map);
    _rewardRvButton.Remap(map);
    _closeBannerButton.Remap(map);
    _rvCountdownText.Remap(map);
}

bool FakeAdScreen::Active(const engine::Ref<engine::SceneObject>& o) {
    return o && o->activeSelf();
}

bool FakeAdScreen::IsInterstitialShown() const {
    return Active(_fakeInterstitialScreen);
}

bool FakeAdScreen::IsRvShown() const {
    return Active(_fakeRvScreen);
}

bool FakeAdScreen::IsRewardOffered() const {
    return IsRvShown() && _rewardRvButton && _rewardRvButton->gameObject().activeSelf();
}

void FakeAdScreen::OnEnable() {
    // Each handler checks this reference before using the raw pointer, in case a click arrives
    // after the component is gone.
    engine::Ref<engine::Component> self(this);
    if (auto* b = _closeInterstitialButton.Get())
        _closeInter = b->onClick.Subscribe([this, self] {
            if (self) CloseInterstitial();
        });
    if (auto* b = _closeRvButton.Get())
        _closeRv = b->onClick.Subscribe([this, self] {
            if (self) CloseRv(false);
        });
    if (auto* b = _rewardRvButton.Get())
        _reward = b->onClick.Subscribe([this, self] {
            if (self) CloseRv(true);
        });
    if (auto* b = _closeBannerButton.Get())
        _closeBanner = b->onClick.Subscribe([this, self] {
            if (self) SetBannerState(false);
        });
}

void FakeAdScreen::OnDisable() {
    _closeInter->Reset();
    _closeRv->Reset();
    _reward->Reset();
    _closeBanner->Reset();
}

void FakeAdScreen::ShowRewardButton(bool shown) {
    if (auto* b = _rewardRvButton.Get()) b->gameObject().SetActive(shown);
    if (auto* t = _rvCountdownText.Get()) t->gameObject().SetActive(!shown);
}

void FakeAdScreen::ShowInterstitial() {
    if (auto* screen = _fakeInterstitialScreen.Get()) {
        // Starts from zero so that a second showing gets the full delay again.
        _interShownFor = 0;
        screen->SetActive(true);
    }
}

void FakeAdScreen::ShowRv() {
    if (auto* screen = _fakeRvScreen.Get()) {
        _rvShownFor = 0;
        // Set before the screen appears, so the reward button left over from the previous video is
        // not seen. A delay of 0 or less offers the reward at once.
        ShowRewardButton(_rewardDelay <= 0);
        screen->SetActive(true);
    }
}

void FakeAdScreen::SetBannerState(bool state) {
    auto* banner = _fakeBanner.Get();
    if (!banner) return;
    banner->SetActive(state);
    if (state)
        OnBannerShow.Raise();
    else
        OnBannerHide.Raise();
}

void FakeAdScreen::CloseRv(bool isRewardAccept) {
    // Hidden before the event is raised: if a listener opens the next video straight away, hiding
    // afterwards would close that one.
    if (auto* screen = _fakeRvScreen.Get()) screen->SetActive(false);
    OnRvClose.Raise(isRewardAccept);
}

void FakeAdScreen::CloseInterstitial() {
    if (auto* screen = _fakeInterstitialScreen.Get()) screen->SetActive(false);
    OnInterstitialClose.Raise();
}

void FakeAdScreen::Update() {
    float dt = engine::Time::unscaledDeltaTime();
    if (IsInterstitialShown()) {
        _interShownFor += dt;
        // Watch and Close act alike here, since an interstitial has no reward to decide.
        if (_answerWhenUntouched != FakeAdAnswer::None && _interShownFor >= _answerDelay) {
            CloseInterstitial();
            // Ends the frame here, so a video opened by a listener of the close event is not
            // charged with this frame's time.
            return;
        }
    }
    if (!IsRvShown()) return;
    _rvShownFor += dt;
    if (!IsRewardOffered()) {
        if (_rvShownFor >= _rewardDelay) {
            ShowRewardButton(true);
        } else if (auto* t = _rvCountdownText.Get()) {
            // Rounded up: with a delay of 3, the text reads 3 after 0.5 seconds and 1 after 2.2.
            // It does not reach 0, because the button replaces it by then.
            int left = static_cast<int>(std::ceil(_rewardDelay - _rvShownFor));
            t->SetText("Reward in " + std::to_string(left));
        }
    }
    // Watch waits for the reward button and ignores _answerDelay. With the default delays, Watch
    // closes with the reward after 3 seconds and Close without it after 1.
    if (_answerWhenUntouched == FakeAdAnswer::Watch && IsRewardOffered()) CloseRv(true);
    if (_answerWhenUntouched == FakeAdAnswer::Close && _rvShownFor >= _answerDelay) CloseRv(false);
}

}  // namespace game
