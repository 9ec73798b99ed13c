#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/IAdController.h"
#include "game/support/NotCopied.h"

namespace game {

// Shows the banner on its first frame; hides it again when destroyed (unless told not to).
class OpenBannerOnStart : public engine::Component, public engine::Injectable<OpenBannerOnStart> {
  public:
    HOG_CLONEABLE(OpenBannerOnStart)
    void Construct(engine::Optional<IAdController> adController) { _adController = adController.get(); }

    std::string _placement;
    bool _closeOnDestroy = true;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    IAdController* _adController = nullptr;
};

// Keeps an interface element out of the banner's way: its anchored y is the default, raised by the
// offset and the banner's height while the banner is shown.
class ChangePositionByBanner : public engine::Component, public engine::Injectable<ChangePositionByBanner> {
  public:
    HOG_CLONEABLE(ChangePositionByBanner)
    void Construct(engine::Optional<IAdController> adController) { _adController = adController.get(); }

    float _defaultPosition = 0;
    bool _getDefaultPositionOnAwake = false;
    float _offset = 40;

    void UpdatePosition();

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    IAdController* _adController = nullptr;
    engine::Ref<engine::RectTransform> _rectTransform;
    NotCopied<engine::Subscription> _show, _hide, _height;
};

// Fits its rectangle to the device's safe area when created (the substitute advert screens).
class FakeAdSafeArea : public engine::Component {
  public:
    HOG_CLONEABLE(FakeAdSafeArea)

  protected:
    void Awake() override;
};

}  // namespace game
