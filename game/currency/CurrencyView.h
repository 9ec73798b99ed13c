/*
 * Declares the component that ties a currency to its icon, text and animation. The public
 * references are set from outside, Construct supplies the currency system, and the private part
 * holds what enabling finds and subscribes to.
 */
#pragma once
#include <cstdint>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/currency/ICurrencySystem.h"
#include "game/support/NotCopied.h"
#include "game/ui/tweens/Executable.h"

namespace game {

// Shows one currency's amount (and its icon), updated on every change while enabled. An amount
// below zero (a negative Add) is shown as 0.
class CurrencyView : public engine::Component, public engine::Injectable<CurrencyView> {
  public:
    HOG_CLONEABLE(CurrencyView)
    void Construct(ICurrencySystem& currencySystem) { _currencySystem = &currencySystem; }

    // Required, as is _currencyText: without either, enabling does nothing.
    CurrencyDataPtr _currencyData;
    // True formats through TextFormatter::FormatNumber, false prints plain digits.
    bool _formatText = true;
    engine::Ref<engine::Image> _currencyIcon;
    engine::Ref<engine::Text> _currencyText;
    engine::Ref<Executable> _animation;
    // Rebuilt after the text on each update; when unset, enabling takes the parent's
    // RectTransform.
    engine::Ref<engine::RectTransform> _root;

    void UpdateValue();
    Currency* CurrentCurrency() const { return *_currentCurrency; }

    void OnCloned(const engine::CloneMap& map) override;

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    ICurrencySystem* _currencySystem = nullptr;
    NotCopied<Currency*> _currentCurrency;
    // The callback captures `this`, so each view needs a subscription of its own.
    NotCopied<engine::Subscription> _valueChanged;
};

}  // namespace game
