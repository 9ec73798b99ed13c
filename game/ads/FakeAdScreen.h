#pragma once
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/support/NotCopied.h"

namespace game {

// How the substitute screens answer when nobody touches them (a headless run without the bot): a
// video runs to its end and grants the reward, or is closed early.
enum class FakeAdAnswer { None, Watch, Close };

// The substitute advert screens, on an overlay that survives scene loads: a full-screen
// interstitial with a close button, a rewarded video that offers closing early (no reward) and
// shows its reward button after a countdown, and a banner strip the player may close. The buttons
// call CloseInterstitial, CloseRv and SetBannerState(false); the controller listens to the events.
class FakeAdScreen : public engine::Component {
  public:
    HOG_CLONEABLE(FakeAdScreen)

    engine::Ref<engine::SceneObject> _fakeInterstitialScreen;
    engine::Ref<engine::SceneObject> _fakeRvScreen;
    engine::Ref<engine::SceneObject> _fakeBanner;
    engine::Ref<engine::Button> _closeInterstitialButton;
    engine::Ref<engine::Button> _closeRvButton;
    engine::Ref<engine::Button> _rewardRvButton;
    engine::Ref<engine::Button> _closeBannerButton;
    engine::Ref<engine::Text> _rvCountdownText;
    // Real seconds the video plays before its reward button shows.
    float _rewardDelay = 3;
    FakeAdAnswer _answerWhenUntouched = FakeAdAnswer::None;
    // Real seconds an untouched screen waits before it closes itself (Close, interstitials).
    float _answerDelay = 1;

    engine::Event<FakeAdScreen> OnInterstitialClose;
    engine::Event<FakeAdScreen, bool> OnRvClose;  // reward accepted
    engine::Event<FakeAdScreen> OnBannerShow;
    engine::Event<FakeAdScreen> OnBannerHide;

    void ShowInterstitial();
    void ShowRv();
    // Without a banner object nothing happens; otherwise it is switched and announced.
    void SetBannerState(bool state);
    void CloseRv(bool isRewardAccept);
    void CloseInterstitial();

    bool IsInterstitialShown() const;
    bool IsRvShown() const;
    bool IsRewardOffered() const;

    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    static bool Active(const engine::Ref<engine::SceneObject>& o);
    void ShowRewardButton(bool shown);

    float _interShownFor = 0;
    float _rvShownFor = 0;
    NotCopied<engine::Subscription> _closeInter, _closeRv, _reward, _closeBanner;
};

}  // namespace game
