#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/di/Optional.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/GreyscaleEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/HogRvButton.h"
#include "game/boosters/BoostData.h"
#include "game/boosters/BoostersHandler.h"
#include "game/currency/ICurrencySystem.h"
#include "game/support/NotCopied.h"

namespace game {

class RvBoosterHandler;

// One booster's entry in the shop: its price and buy button, greyed and not interactable while the
// player cannot pay; in its place a rewarded-video button when the player cannot pay and a free
// booster may be offered now.
class BoosterShopView : public engine::Component, public engine::Injectable<BoosterShopView> {
  public:
    HOG_CLONEABLE(BoosterShopView)
    void Construct(BoostersHandler& boostsHandler, engine::Optional<RvBoosterHandler> rvHandler,
                   ICurrencySystem& currencySystem);

    BoostDataPtr _targetBooster;
    engine::Ref<HogRvButton> _rvButton;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Text> _costText;
    engine::Ref<engine::RectTransform> _costRoot;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _currencyIcon;
    std::vector<engine::Ref<engine::GreyscaleEffect>> _effects;

    void UpdateView();
    void BuyOne();
    void OnRvClicked();
    void AddByRv();

    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    BoostersHandler* _boostsHandler = nullptr;
    RvBoosterHandler* _rvHandler = nullptr;
    ICurrencySystem* _currencySystem = nullptr;
    std::int32_t _cost = 0;
    NotCopied<Currency*> _currency;
    NotCopied<engine::Subscription> _valueChanged, _buy, _rvClicked, _rvApplied;
};

// Shows one booster's count (formatted by `_countFormat`, "{0}" the count) and its icon; refreshed
// by any booster's change from its first enable until it is destroyed.
class BoosterCountView : public engine::Component, public engine::Injectable<BoosterCountView> {
  public:
    HOG_CLONEABLE(BoosterCountView)
    void Construct(BoostersHandler& counter) { _counter = &counter; }

    BoostDataPtr _boosterData;
    std::string _countFormat = "{0}";
    engine::Ref<engine::Text> _countText;
    engine::Ref<engine::Image> _icon;

    void UpdateCount(const std::string& id);
    void OnCloned(const engine::CloneMap& map) override {
        _countText.Remap(map);
        _icon.Remap(map);
    }

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    BoostersHandler* _counter = nullptr;
    NotCopied<engine::Subscription> _countChanged;
};

// Shows one booster's name and icon.
class BoosterView : public engine::Component {
  public:
    HOG_CLONEABLE(BoosterView)

    BoostDataPtr _boosterData;
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Image> _icon;

    void OnCloned(const engine::CloneMap& map) override {
        _nameText.Remap(map);
        _icon.Remap(map);
    }

  protected:
    void Start() override;
};

}  // namespace game
