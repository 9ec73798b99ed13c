#pragma once
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Math.h"
#include "engine/scene/Object.h"
#include "game/content/LevelDefinition.h"
#include "game/currency/CurrencyData.h"
#include "game/progression/LevelsContainer.h"

namespace engine {
class RectTransform;
}

namespace game {

class CurrencyView;
class WindowData;

inline constexpr const char* LAUNCH_SCENE = "Launch";
inline constexpr const char* MENU_SCENE = "Menu";

// Inactive originals kept in the persistent scene and copied (with injection) where needed.
struct GameTemplates {
    engine::Ref<engine::SceneObject> holder;
    engine::Ref<engine::SceneObject> curtain;
    engine::Ref<engine::SceneObject> themeButton;
    engine::Ref<engine::SceneObject> winWindow;
    engine::Ref<engine::SceneObject> adScreen;
    engine::Ref<engine::SceneObject> shopWindow;
};

// The level's win window (its template lives with the other templates).
std::shared_ptr<const WindowData> WinWindowData();
engine::SceneObject* BuildWinWindowTemplate(engine::SceneObject* holder);
// The shop pop-up: one entry per booster (name, icon, count, price, buy or free-by-video button).
// The menu's shop button opens it, and so does a booster button with none left.
std::shared_ptr<const WindowData> ShopWindowData();
engine::SceneObject* BuildShopWindowTemplate(engine::SceneObject* holder);
// The substitute advert screens (FakeAdScreen): interstitial, rewarded video, banner.
engine::SceneObject* BuildFakeAdScreenTemplate(engine::SceneObject* holder);

// The soft currency the counters show; none when the app has no currencies bound.
CurrencyDataPtr SoftCurrency();
// A pill with the currency's icon and amount (a CurrencyView) placed at `anchor` of the parent; none
// without a currency.
CurrencyView* BuildCurrencyCounter(engine::RectTransform& parent, const std::string& name,
                                   CurrencyDataPtr currency, engine::Vec2 anchor, engine::Vec2 position);

LevelsContainer MakeLevelsContainer(const GameContent& content);
GameTemplates BuildTemplates();

void BuildLaunchScene(engine::Scene& scene);
void BuildMenuScene(engine::Scene& scene, const GameTemplates& templates);
void BuildLevelScene(engine::Scene& scene, const LevelDefinition& level);

// Registers the launch scene, the menu and one scene per level file (named by the file's path). The
// returned subscription reports every loaded scene to the events stream while it lives.
[[nodiscard]] engine::Subscription RegisterGameScenes(engine::Engine& engine, const GameContent& content,
                                                      const GameTemplates& templates);

}  // namespace game
