#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/ads/AdsMode.h"

namespace engine {
class IPointerInjector;
class Camera;
class Button;
}  // namespace engine

namespace game {

class CollectableObject;

// A bot that plays through the same touch path a finger takes: it may read where objects are, but it
// pans with drags, zooms with pinches and taps like a player, through the pointer injector it is given
// (it never knows the backend). It lives in the persistent scene and quits the engine (exit 0) once
// `levelsToComplete` levels are completed; exit 1 if it gets stuck.
class AutoPlayer : public engine::Component {
  public:
    // Deterministic for a given --seed: it draws no random numbers of its own. `ads` says how it
    // answers a rewarded video: watch it to the end, or close it early.
    // With `shop` it goes to the menu once it can pay for a booster, buys the cheapest it can pay for in
    // the shop and takes one by video where the free offer is open.
    AutoPlayer(engine::IPointerInjector& pointers, int levelsToComplete, AdsMode ads = AdsMode::Watch,
               int stuckFrames = STUCK_FRAMES, bool shop = false);

    int LevelsCompleted() const { return completed_; }

    // Frames without progress before the bot gives up (a minute of game time). Every frame counts,
    // those in the middle of a gesture too.
    static constexpr int STUCK_FRAMES = 60 * 60;

  protected:
    void Update() override;

  private:
    enum class Gesture { None, Tap, Drag, Pinch };
    void PlayLevel();
    // Closes an interstitial; watches or closes a rewarded video. True while a screen is up.
    bool PlayAdvert();
    // The shop window, when it is open and its opening has settled.
    class Window* OpenShop();
    // Shopping in the menu; false once it is done for this visit.
    bool PlayShop();
    bool CanPayForABooster() const;
    void TapButton(engine::Button& button);
    void PlayMenu();
    bool TapWinWindow();
    bool WinWindowReady();
    class ContinueButton* WinWindowButton();
    void StartTap(engine::Vec2 screen);
    void StartDrag(engine::Vec2 from, engine::Vec2 to, int frames);
    void StartPinch(engine::Vec2 centre, float fromSpread, float toSpread, int frames);
    void StepGesture();
    bool CameraSettled(engine::Camera& cam);
    // The screen area where a tap is not covered by the interface (HUD at the top, panel below).
    engine::Rect PlayArea() const;

    engine::IPointerInjector& pointers_;
    int target_;
    AdsMode ads_;
    int stuckFrames_;
    bool shop_;
    bool shopDone_ = false, bought_ = false, tookFree_ = false;
    int shopFrames_ = 0;
    int completed_ = 0;

    Gesture gesture_ = Gesture::None;
    int gestureFrame_ = 0, gestureFrames_ = 0;
    engine::Vec2 from_, to_;
    float spreadFrom_ = 0, spreadTo_ = 0;
    int cooldown_ = 0;

    engine::Vec3 lastCam_;
    float lastSize_ = 0;
    int settledFrames_ = 0;
    int idleFrames_ = 0;
    std::string scene_;
    bool levelFinishedSeen_ = false;
    engine::Ref<CollectableObject> lastTarget_;
    engine::Ref<CollectableObject> chosen_;
    engine::Ref<CollectableObject> draggedFor_;
    int tapsOnTarget_ = 0;
    int windowFrames_ = 0;
};

}  // namespace game
