/*
 * Ties scene objects to the banner and to the device's safe area. Banner events carry no position:
 * each one makes the element recompute its place from the controller's current state, so repeated
 * events do no harm. The safe area, by contrast, is read once on waking.
 */
#include "game/ads/BannerComponents.h"

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

namespace game {

void OpenBannerOnStart::Start() {
    if (_adController) _adController->ShowBanner(_placement);
}

void OpenBannerOnStart::OnDestroy() {
    if (_closeOnDestroy && _adController) _adController->HideBanner();
}

void ChangePositionByBanner::Awake() {
    _rectTransform.Reset(gameObject().GetComponent<engine::RectTransform>());
    if (_getDefaultPositionOnAwake && _rectTransform) _defaultPosition = _rectTransform->anchoredPosition().y;
}

void ChangePositionByBanner::OnEnable() {
    if (_adController) {
        _show = _adController->OnBannerShow.Subscribe([this](const std::string&) { UpdatePosition(); });
        _hide = _adController->OnBannerHide.Subscribe([this](const std::string&) { UpdatePosition(); });
        _height = _adController->OnBannerHeightChanged.Subscribe([this] { UpdatePosition(); });
    }
    // Catches up with a banner that appeared, vanished or changed height while this component was
    // disabled and not subscribed.
    UpdatePosition();
}

void ChangePositionByBanner::OnDisable() {
    _show->Reset();
    _hide->Reset();
    _height->Reset();
}

void ChangePositionByBanner::UpdatePosition() {
    auto* rect = _rectTransform.Get();
    if (!rect) return;
    float y = _defaultPosition;
    // With a default of 20, an offset of 40 and a banner height of 150, y becomes 210; once the
    // banner is hidden it is 20 again.
    if (_adController && _adController->IsBannerShown()) y += _offset + _adController->GetBannerHeight();
    rect->SetAnchoredPosition({0, y});
}

void FakeAdSafeArea::Awake() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    auto& platform = engine::Engine::Current().platform();
    engine::Vec2 screen = platform.ScreenSize();
    if (screen.x <= 0 || screen.y <= 0) return;
    engine::Rect safe = platform.SafeArea();
    // Anchors are fractions of the screen: on a height of 2000, a safe area from y 100 with height
    // 1800 gives 0.05 to 0.95.
    rect->SetAnchors({safe.x / screen.x, safe.y / screen.y},
                     {(safe.x + safe.w) / screen.x, (safe.y + safe.h) / screen.y});
}

}  // namespace game
