/*
 * Plays the game by queueing pointer events. Update first runs the stuck count, then continues a
 * gesture in progress, waits out a pause, answers an advert, waits for the loading curtain, and
 * only then plays the menu or the level, told apart by what the active scene holds. StartTap,
 * StartDrag and StartPinch queue their first event at once, and StepGesture sends the rest over
 * the following frames. The scene is looked at again only after the gesture has ended.
 */
#include "game/bot/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/input/PointerInjector.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/FakeAdScreen.h"
#include "game/boosters/BoosterShopView.h"
#include "game/camera/CameraDragHandler.h"
#include "game/currency/ICurrencySystem.h"
#include "game/level/flow/ILevelCompletionHandler.h"
#include "game/level/items/CollectableObject.h"
#include "game/level/items/CollectableObjectsList.h"
#include "game/progression/LoadingCurtain.h"
#include "game/progression/ProgressViews.h"
#include "game/progression/SceneLoader.h"
#include "game/progression/ThemeButton.h"
#include "game/progression/ThemeLevelsUnlocker.h"
#include "game/scenes/GameScenes.h"
#include "game/ui/windows/CloseCurrentWindowButton.h"
#include "game/ui/windows/IWindowsController.h"
#include "game/ui/windows/OpenWindowButton.h"
#include "game/ui/windows/Window.h"

namespace game {
using namespace engine;

namespace {
constexpr std::int64_t FINGER_A = 101;
constexpr std::int64_t FINGER_B = 102;

template <typename T>
std::vector<T*> FindAll() {
    std::vector<T*> out;
    for (auto* root : Engine::Current().ActiveScene().RootObjects())
        for (auto* c : root->GetComponentsInChildren<T>()) out.push_back(c);
    return out;
}

// Null when the active scene has no container, so callers test the result. Update recognises a
// level by whether this finds its CollectableObjectsList.
template <typename T>
T* Service() {
    auto* ctx = DiContainer::SceneContext(Engine::Current().ActiveScene());
    return ctx ? ctx->TryResolve<T>() : nullptr;
}

// Takes the centre of the world rect as a screen point without a camera conversion, which holds
// for interface elements laid out in screen pixels.
Vec2 ScreenCentreOf(RectTransform& rt) {
    return rt.worldRect().Center();
}
}  // namespace

AutoPlayer::AutoPlayer(IPointerInjector& pointers, int levelsToComplete, AdsMode ads, int stuckFrames,
                       bool shop)
    : pointers_(pointers), target_(levelsToComplete), ads_(ads), stuckFrames_(stuckFrames), shop_(shop) {}

bool AutoPlayer::CanPayForABooster() const {
    auto* boosts = DiContainer::App().TryResolve<BoostDataList>();
    auto* currencies = DiContainer::App().TryResolve<ICurrencySystem>();
    if (!boosts || !currencies) return false;
    for (const auto& b : *boosts)
        if (b && b->Currency() && currencies->CanSpend(b->Currency().get(), b->Cost())) return true;
    return false;
}

// Counts the looks that find the shop open and returns it from the 31st in a row; a look that
// finds it closed starts over at 0. PlayShop reads shopFrames_ afterwards to tell a shop still
// opening (above 0) from a closed one.
Window* AutoPlayer::OpenShop() {
    auto* windows = Service<IWindowsController>();
    Window* shop = windows ? windows->GetWindowInstance(ShopWindowData().get()) : nullptr;
    bool open = shop && shop->IsOpened() && shop->gameObject().activeInHierarchy();
    shopFrames_ = open ? shopFrames_ + 1 : 0;
    return open && shopFrames_ > 30 ? shop : nullptr;
}

// Spreads one visit over many calls: open the shop, try one purchase, try one free offer, close.
// The flags hold the stage until the scene name changes. True means the frame is taken, so
// PlayMenu must not start a level tap over the one queued here.
bool AutoPlayer::PlayShop() {
    if (!shop_ || shopDone_) return false;
    Window* shop = OpenShop();
    if (!shop) {
        if (shopFrames_ > 0) return true;  // opening
        for (auto* button : FindAll<OpenWindowButton>())
            if (button->_window == ShopWindowData())
                if (auto* b = button->gameObject().GetComponent<Button>(); b && b->IsInteractable()) {
                    TapButton(*b);
                    cooldown_ = 20;
                    return true;
                }
        shopDone_ = true;  // no shop in this menu
        return false;
    }
    idleFrames_ = 0;
    auto entries = shop->gameObject().GetComponentsInChildren<BoosterShopView>();
    if (!bought_) {
        BoosterShopView* cheapest = nullptr;
        for (auto* e : entries) {
            auto* buy = e->_buyButton.Get();
            if (buy && buy->gameObject().activeInHierarchy() && buy->IsInteractable() &&
                (!cheapest || e->_targetBooster->Cost() < cheapest->_targetBooster->Cost()))
                cheapest = e;
        }
        // Set before the tap and even if nothing can be bought: the purchase gets one try per
        // visit, and a later pass moves on to the free offer.
        bought_ = true;
        if (cheapest) {
            TapButton(*cheapest->_buyButton.Get());
            cooldown_ = 20;
            return true;
        }
    }
    if (!tookFree_) {
        tookFree_ = true;
        for (auto* e : entries)
            if (auto* video = e->_rvButton.Get(); video && video->gameObject().activeInHierarchy()) {
                if (auto* b = video->ConnectedButton()) TapButton(*b);
                cooldown_ = 20;
                return true;
            }
    }
    for (auto* close : shop->gameObject().GetComponentsInChildren<CloseCurrentWindowButton>())
        if (auto* b = close->gameObject().GetComponent<Button>()) {
            TapButton(*b);
            cooldown_ = 30;
            break;
        }
    shopDone_ = true;
    return true;
}

void AutoPlayer::TapButton(Button& button) {
    if (auto* rt = button.gameObject().GetComponent<RectTransform>()) StartTap(ScreenCentreOf(*rt));
}

// An advert on screen clears the stuck count on each look, so a long video does not end the run.
// In watch mode true is returned even before the reward is offered, which keeps the bot from
// tapping elsewhere meanwhile.
bool AutoPlayer::PlayAdvert() {
    auto* screen = DiContainer::App().TryResolve<FakeAdScreen>();
    if (!screen) return false;
    if (screen->IsInterstitialShown()) {
        idleFrames_ = 0;
        if (auto* close = screen->_closeInterstitialButton.Get()) TapButton(*close);
        cooldown_ = 10;
        return true;
    }
    if (!screen->IsRvShown()) return false;
    idleFrames_ = 0;
    if (ads_ == AdsMode::Close) {
        if (auto* close = screen->_closeRvButton.Get()) TapButton(*close);
        cooldown_ = 10;
    } else if (screen->IsRewardOffered()) {
        if (auto* reward = screen->_rewardRvButton.Get()) TapButton(*reward);
        cooldown_ = 10;
    }
    return true;
}

Rect AutoPlayer::PlayArea() const {
    Vec2 s = Engine::Current().ScreenSize();
    return Rect::MinMax(s.x * 0.08f, s.y * 0.24f, s.x * 0.92f, s.y * 0.86f);
}

// Queues the press at once; the release follows on the next Update. Starting over a running
// gesture would lose its release, so Update makes no new decision while one is in progress.
void AutoPlayer::StartTap(Vec2 screen) {
    gesture_ = Gesture::Tap;
    gestureFrame_ = 0;
    from_ = to_ = screen;
    StepGesture();
}

// The floor of 2 keeps the division by gestureFrames_ in StepGesture valid. A drag of 20 frames
// takes 25 steps: the press, 20 moves, 3 at rest and the release.
void AutoPlayer::StartDrag(Vec2 from, Vec2 to, int frames) {
    gesture_ = Gesture::Drag;
    gestureFrame_ = 0;
    gestureFrames_ = std::max(2, frames);
    from_ = from;
    to_ = to;
    StepGesture();
}

// The spread is each finger's distance from the centre, so 80 to 200 takes the fingers from 160 to
// 400 pixels apart.
void AutoPlayer::StartPinch(Vec2 centre, float fromSpread, float toSpread, int frames) {
    gesture_ = Gesture::Pinch;
    gestureFrame_ = 0;
    gestureFrames_ = std::max(2, frames);
    from_ = to_ = centre;
    spreadFrom_ = fromSpread;
    spreadTo_ = toSpread;
    StepGesture();
}

// Queues this frame's pointer events; the engine reads them at the start of the next frame.
void AutoPlayer::StepGesture() {
    int f = gestureFrame_++;

    switch (gesture_) {
        case Gesture::Tap:
            if (f == 0) {
                pointers_.PointerDown(FINGER_A, from_);
            } else {
                pointers_.PointerUp(FINGER_A, from_);
                gesture_ = Gesture::None;
                cooldown_ = 3;
            }
            break;
        case Gesture::Drag:
            if (f == 0) {
                pointers_.PointerDown(FINGER_A, from_);
            } else if (f <= gestureFrames_) {
                // Slow to a stop at the end: the glide after release starts from the last frame's speed.
                float t = static_cast<float>(f) / gestureFrames_;
                // Cubic ease-out: halfway through the frames (t = 0.5) the finger has already
                // covered 1 - 0.125 = 0.875 of the way.
                float eased = 1 - (1 - t) * (1 - t) * (1 - t);
                pointers_.PointerMove(FINGER_A, Vec2::Lerp(from_, to_, eased));
            } else if (f <= gestureFrames_ + 3) {
                // Rest the finger so the release carries no speed into the glide.
            } else {
                pointers_.PointerUp(FINGER_A, to_);
                gesture_ = Gesture::None;
                cooldown_ = 2;
            }
            break;
        case Gesture::Pinch: {
            // Capped at 1 so that the release, one step past the last move, happens at the final
            // spread.
            float t = std::min(1.0f, static_cast<float>(f) / gestureFrames_);
            float spread = spreadFrom_ + (spreadTo_ - spreadFrom_) * t;
            Vec2 a = from_ - Vec2{spread, 0}, b = from_ + Vec2{spread, 0};
            if (f == 0) {
                pointers_.PointerDown(FINGER_A, a);
                pointers_.PointerDown(FINGER_B, b);
            } else if (f <= gestureFrames_) {
                pointers_.PointerMove(FINGER_A, a);
                pointers_.PointerMove(FINGER_B, b);
            } else {
                pointers_.PointerUp(FINGER_A, a);
                pointers_.PointerUp(FINGER_B, b);
                gesture_ = Gesture::None;
                cooldown_ = 2;
            }
            break;
        }
        case Gesture::None:
            break;
    }
}

// Compares with the previous look, not the previous frame: there are no looks during gestures and
// pauses, so the first one after a drag can see a large jump and restart the count. Three still
// looks in a row are needed. At 100 pixels per unit a move of 0.01 units is 1 pixel and counts as
// still.
bool AutoPlayer::CameraSettled(Camera& cam) {
    // A slow glide is fine: the press lands a frame later, so a pixel or two of drift per frame keeps
    // the tap on an object, and waiting for the glide to die out would take many seconds.
    Vec3 p = cam.transform().position();
    float movedPx = (p - lastCam_).xy().Magnitude() * cam.PixelsPerUnit();
    bool still = movedPx < 1.5f && std::fabs(cam.orthographicSize - lastSize_) < 1e-4f;
    lastCam_ = p;
    lastSize_ = cam.orthographicSize;
    settledFrames_ = still ? settledFrames_ + 1 : 0;
    return settledFrames_ >= 3;
}

void AutoPlayer::Update() {
    auto& engine = Engine::Current();
    // A new scene name lets the next finished level be counted and the shop be visited again.
    // completed_ is kept, as it covers the whole run.
    if (engine.ActiveSceneName() != scene_) {
        scene_ = engine.ActiveSceneName();
        levelFinishedSeen_ = false;
        idleFrames_ = 0;
        shopDone_ = bought_ = tookFree_ = false;
        shopFrames_ = 0;
    }
    // Every frame counts, mid-gesture ones too: a bot that drags for ever without a pick is stuck.
    if (++idleFrames_ > stuckFrames_) {
        std::string detail;
        if (auto* list = Service<CollectableObjectsList>()) {
            detail = " (" + std::to_string(list->CollectedCount()) + "/" +
                     std::to_string(list->TotalCount()) + " collected, " +
                     std::to_string(list->CurrentActive.size()) + " on the field";
            for (auto& ref : list->CurrentActive)
                if (auto* o = ref.Get())
                    detail += std::string(" ") + o->Id() +
                              (o->gameObject().activeInHierarchy() ? "" : "[hidden]") +
                              (o->IsPicked() ? "[picked]" : "");
            detail += ")";
        }
        Log::Error("Autoplay is stuck in scene '" + scene_ + "' after " + std::to_string(completed_) +
                   " completed levels" + detail);
        engine.Quit(1);
        return;
    }
    // Comes before every other look at the game, so that a pressed finger is released even if the
    // scene changes or an advert appears meanwhile.
    if (gesture_ != Gesture::None) {
        StepGesture();
        return;
    }
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    if (PlayAdvert()) return;
    if (auto* loader = DiContainer::App().TryResolve<SceneLoader>())
        if (auto* curtain = loader->Curtain(); curtain && curtain->IsShown()) return;
    if (!FindAll<ThemeLevelsUnlocker>().empty()) {
        PlayMenu();
        return;
    }
    if (Service<CollectableObjectsList>()) PlayLevel();
}

// Relies on Update having found an unlocker, since it takes the first one unchecked. The open
// theme with the highest index is chosen; while its button cannot be pressed the bot waits and
// does not take a lower one.
void AutoPlayer::PlayMenu() {
    if (PlayShop()) return;
    auto unlockers = FindAll<ThemeLevelsUnlocker>();
    ThemeButton* best = nullptr;
    for (auto& ref : unlockers.front()->Views())
        if (auto* b = ref.Get(); b && b->IsOpen() && (!best || b->Index() > best->Index())) best = b;
    if (!best || !best->Button() || !best->Button()->IsInteractable()) return;
    auto* rt = best->gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    StartTap(ScreenCentreOf(*rt));
    cooldown_ = 30;
}

// Accepts only a button that also has a RectTransform; TapWinWindow relies on that when it reads
// the rect unchecked.
ContinueButton* AutoPlayer::WinWindowButton() {
    for (auto* c : FindAll<ContinueButton>()) {
        auto* button = c->gameObject().GetComponent<Button>();
        if (c->isActiveAndEnabled() && c->gameObject().GetComponent<RectTransform>() && button &&
            button->IsInteractable())
            return c;
    }
    return nullptr;
}

// Call it once per look, as each call counts: the 41st in a row that finds the button returns
// true, and one that does not starts over.
bool AutoPlayer::WinWindowReady() {
    // Give the window's opening animation time to finish.
    windowFrames_ = WinWindowButton() ? windowFrames_ + 1 : 0;
    return windowFrames_ > 40;
}

// A true result from WinWindowReady means the button was found just now, so c is used without a
// null check. If no menu button in the window can be pressed, a shopping bot presses the continue
// button like any other.
bool AutoPlayer::TapWinWindow() {
    if (!WinWindowReady()) return false;
    auto* c = WinWindowButton();
    // Shopping: to the menu once a booster can be paid for.
    if (shop_ && CanPayForABooster())
        if (auto* window = c->gameObject().GetComponentInParent<Window>())
            for (auto* menu : window->gameObject().GetComponentsInChildren<LoadMenuButton>())
                if (auto* b = menu->gameObject().GetComponent<Button>(); b && b->IsInteractable()) {
                    TapButton(*b);
                    cooldown_ = 30;
                    windowFrames_ = 0;
                    return true;
                }
    StartTap(ScreenCentreOf(*c->gameObject().GetComponent<RectTransform>()));
    cooldown_ = 30;
    windowFrames_ = 0;
    return true;
}

// Each look takes the first step that applies: leave the shop pop-up, handle a finished level,
// wait for the camera, then drag, pinch or tap. A pan or zoom shifts the object on the screen, so
// its position is read afresh on the next look.
void AutoPlayer::PlayLevel() {
    // The shop pop-up a booster button opened: the bot does not shop in a level.
    if (Window* shop = OpenShop()) {
        for (auto* close : shop->gameObject().GetComponentsInChildren<CloseCurrentWindowButton>())
            if (auto* b = close->gameObject().GetComponent<Button>()) TapButton(*b);
        cooldown_ = 30;
        return;
    }
    auto* list = Service<CollectableObjectsList>();
    auto* completion = Service<ILevelCompletionHandler>();
    if (completion && completion->IsFinished()) {
        // The finished state can be seen on many looks; the flag makes the level count once until
        // the scene name changes.
        if (!levelFinishedSeen_) {
            levelFinishedSeen_ = true;
            idleFrames_ = 0;
            ++completed_;
        }
        // The last level ends once its win window is up (so a picture of the run shows it).
        if (completed_ >= target_) {
            if (WinWindowReady()) Engine::Current().Quit(0);
            return;
        }
        TapWinWindow();
        return;
    }
    Camera* cam = Camera::main();
    if (!cam || !CameraSettled(*cam)) return;
    Vec2 screen = Engine::Current().ScreenSize();
    Vec2 centre = screen * 0.5f;
    Rect area = PlayArea();
    Vec3 camPos = cam->transform().position();

    // Keep going for the object chosen before (switching would chase two objects for ever); else the
    // nearest one on the field whose centre is its own collider's topmost point.
    auto usable = [](CollectableObject* o) {
        if (!o || o->IsPicked() || !o->gameObject().activeInHierarchy()) return false;
        auto hit = Physics2D::Raycast(o->transform().position().xy());
        return hit && hit.collider->gameObject().GetComponentInParent<CollectableObject>() == o;
    };
    // The earlier choice is dropped once it is picked, hidden or covered at its centre. The search
    // then measures from the camera, so the nearest object needs the shortest pan.
    CollectableObject* target = usable(chosen_.Get()) ? chosen_.Get() : nullptr;
    float best = std::numeric_limits<float>::max();
    for (auto& ref : list->CurrentActive) {
        if (target) break;
        auto* o = ref.Get();
        if (!usable(o)) continue;
        float d = (o->transform().position() - camPos).xy().SqrMagnitude();
        if (d < best) {
            best = d;
            target = o;
        }
    }
    chosen_ = target;
    if (!target) return;
    Vec3 world = target->transform().position();
    Vec2 p = cam->WorldToScreenPoint(world).xy();
    float sizePx = 0;
    if (auto* sr = target->gameObject().GetComponentInChildren<SpriteRenderer>()) {
        Rect b = sr->WorldBounds();
        // The shorter side decides whether a finger could hit it: 300 by 40 pixels gives 40, which
        // is below the 56 required for a tap.
        sizePx = std::min(b.w, b.h) * cam->PixelsPerUnit();
    }
    // Tappable where a finger could: on screen and not under the interface. Otherwise bring it closer
    // to the middle (near the map's edges the camera may not get it into the comfortable area).
    Rect onScreen = Rect::MinMax(24, 24, screen.x - 24, screen.y - 24);
    auto* events = EventSystem::CurrentOrNull();
    bool tappable = onScreen.Contains(p) && !(events && events->IsPointerOverUI(p));
    // An object outside the area gets at least one drag. After that, being tappable is enough, or
    // one near the map's edge would be dragged again and again.
    if (!area.Contains(p) && !(tappable && draggedFor_.Get() == target)) {
        draggedFor_ = target;
        // The picture follows the finger with the camera's pan gain; the drag slows to a stop so the
        // glide after release stays short, and the next look corrects what is left. A level that cannot
        // pan leaves the bot waiting (the stuck rule ends that).
        auto* pan = Service<CameraDragHandler>();
        const float gain = pan ? pan->PanGain() : 0.0f;
        if (gain <= 0) return;
        // Aim a little short: the glide after release adds to the move, and undershooting converges
        // where overshooting would swing from edge to edge.
        Vec2 delta = (centre - p) * 0.8f / gain;
        // Finger travel is limited to 35% of the screen per axis, and the drag is centred so that
        // both ends stay on screen. With gain 1, width 1000 and an object at x 900, delta is -320
        // and the finger goes from 660 to 340.
        Vec2 limit = screen * 0.35f;
        delta = {std::clamp(delta.x, -limit.x, limit.x), std::clamp(delta.y, -limit.y, limit.y)};
        StartDrag(centre - delta * 0.5f, centre + delta * 0.5f, 20);
        return;
    }
    if (sizePx < 56) {
        StartPinch(p, 80, 200, 10);
        return;
    }
    if (lastTarget_.Get() == target) {
        // Each tap clears the stuck count below, so an object that is never picked needs its own
        // limit: the first tap sets this count to 0, six more are allowed, and the eighth attempt
        // on the same object ends the run with code 1.
        if (++tapsOnTarget_ > 6) {
            Log::Error("Autoplay cannot pick object '" + target->Id() + "'");
            Engine::Current().Quit(1);
            return;
        }
    } else {
        lastTarget_ = target;
        tapsOnTarget_ = 0;
    }
    idleFrames_ = 0;
    StartTap(p);
}

}  // namespace game
