#include "engine/di/DiContainer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/currency/CurrencyInstaller.h"
#include "game/currency/CurrencyView.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/UiArt.h"

namespace game {
using namespace engine;

CurrencyDataPtr SoftCurrency() {
    auto* roles = DiContainer::App().TryResolve<GameCurrencies>();
    return roles ? roles->Coins : nullptr;
}

CurrencyView* BuildCurrencyCounter(RectTransform& parent, const std::string& name, CurrencyDataPtr currency,
                                   Vec2 anchor, Vec2 position) {
    if (!currency) return nullptr;
    const Vec2 size{250, 88};
    auto* pill = UiFactory::CreateImage(name, &parent, Color::Rgb(30, 24, 18, 190), UiArt::Get("panel"));
    // Woken once configured, also under an active parent.
    pill->gameObject().SetActive(false);
    pill->type = Image::Type::Sliced;
    pill->pixelsPerUnitMultiplier = 2;
    pill->raycastTarget = false;
    pill->rectTransform()->Place(anchor, size, position);
    auto* icon = UiFactory::CreateImage("Icon", pill->rectTransform(), Color::White(), currency->Icon());
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    icon->rectTransform()->Place({0, 0.5f}, {72, 72}, {46, 2});
    auto* amount = UiFactory::CreateText("Amount", pill->rectTransform(), "0", 46, currency->TextColor());
    amount->SetBold(true);
    amount->raycastTarget = false;
    amount->rectTransform()->Stretch(88, 0, 16, 0);
    auto* view = pill->gameObject().AddComponent<CurrencyView>();
    view->_currencyData = std::move(currency);
    view->_currencyIcon = icon;
    view->_currencyText = amount;
    pill->gameObject().SetActive(true);
    return view;
}

}  // namespace game
