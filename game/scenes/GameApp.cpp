#include "game/scenes/GameApp.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "game/ads/AdProviders.h"
#include "game/ads/RvBoosterHandler.h"
#include "game/boosters/BoostInstallers.h"
#include "game/boosters/BoostersHandler.h"
#include "game/bot/AutoPlayer.h"
#include "game/currency/CurrencyInstaller.h"
#include "game/currency/ICurrencySystem.h"
#include "game/events/EconomyEvents.h"
#include "game/progression/LevelLoaderInstaller.h"
#include "game/progression/SceneLoader.h"
#include "game/save/GameSaver.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/UiArt.h"
#include "game/support/Random.h"

namespace game {

namespace {
CurrencyDataList MakeCurrencies(const CurrencyConfig& config) {
    CurrencyDataList list;
    for (const auto& c : config.currencies) {
        auto data = std::make_shared<CurrencyData>();
        data->_id = c.id;
        data->_isInfinite = c.isInfinite;
        data->_maxCount = c.maxCount;
        data->_icon = UiArt::Get(c.icon);
        data->_textColor = c.textColor;
        data->_displayName = c.displayName;
        list.push_back(data);
    }
    return list;
}

CurrencyDataPtr FindCurrency(const CurrencyDataList& list, const std::string& id) {
    for (auto& c : list)
        if (c->Id() == id) return c;
    return nullptr;
}

BoostDataList MakeBoosts(const BoosterConfig& config, const CurrencyDataList& currencies) {
    BoostDataList list;
    for (const auto& b : config.boosters) {
        auto data = std::make_shared<BoostData>();
        data->_name = b.name;
        data->_id = b.id;
        data->DefaultValue = b.defaultValue;
        data->Icon = UiArt::Get(b.icon);
        data->_costInShop = b.costInShop;
        data->_targetCurrency = FindCurrency(currencies, b.currency);
        data->_nameReadable = b.nameReadable;
        data->_description = b.description;
        list.push_back(data);
    }
    return list;
}

std::shared_ptr<BoostInstaller> MakeBoostInstaller(const BoostInstallerDefinition& d) {
    auto installer = std::make_shared<BoostInstaller>();
    installer->_duration = d.duration;
    installer->_afterCollectingDelay = d.afterCollectingDelay;
    installer->_minMagnetItemsCount = d.minMagnetItemsCount;
    installer->_maxMagnetItemsCount = d.maxMagnetItemsCount;
    installer->_compassDuration = d.compassDuration;
    installer->_getItemDelay = d.getItemDelay;
    installer->_showDuration = d.showDuration;
    return installer;
}
}  // namespace

GameApp::GameApp(engine::Engine& engine, GameSaver& saver, GameContent content, Options options)
    : engine_(engine), saver_(saver), saveFlusher_(saver), content_(std::move(content)), options_(options) {
    engine_.AddSystem(&saveFlusher_);
}

GameApp::~GameApp() {
    engine_.RemoveSystem(&saveFlusher_);
}

int GameApp::BotLevelsCompleted() const {
    return bot_ ? bot_->LevelsCompleted() : 0;
}

void GameApp::InstallAds(const GameTemplates& templates) {
    auto timers = [](const AdProviderDefinition& d) {
        return AdTimerSettings{d.startupShowDelay, d.interTime, d.rvTime};
    };
    auto fake = std::make_shared<FakeAdProvider>();
    fake->Timers = timers(content_.ads.fake);
    fake->_adScreen = templates.adScreen;
    fake->Availability = AvailabilityOf(options_.ads);
    fake->AnswerWhenUntouched =
        options_.adsAnswerThemselves ? UntouchedAnswerOf(options_.ads) : FakeAdAnswer::None;
    fake->RewardDelay = content_.ads.fake.rewardDelay;
    auto velmora = std::make_shared<VelmoraAdProvider>();
    velmora->Timers = timers(content_.ads.velmora);
    velmora->_maxInterstitialRetryCount = content_.ads.velmora.maxInterstitialRetryCount;
    auto pick = [&](const std::string& name) -> std::shared_ptr<AbstractAdProvider> {
        if (name == AdConfig::FAKE) return fake;
        if (name == AdConfig::VELMORA) return velmora;
        return nullptr;
    };
    AdInstaller installer;
    installer._adInEditor = pick(content_.ads.adInEditor);
    installer._adInBuild = pick(content_.ads.adInBuild);
    engine::DiContainer::App().Install(installer);
}

bool GameApp::InstallEconomy() {
    auto& app = engine::DiContainer::App();
    CurrencyDataList currencies = MakeCurrencies(content_.currencies);
    GameCurrencies roles{FindCurrency(currencies, content_.currencies.softCurrency),
                         FindCurrency(currencies, content_.currencies.ticketCurrency)};
    CurrencyInstaller currencyInstaller(currencies, roles);
    app.Install(currencyInstaller);
    BoostCounterInstaller boostCounter(MakeBoosts(content_.boosters, currencies));
    app.Install(boostCounter);
    GetBoosterByRvInstaller freeBoosters;
    freeBoosters._minDelayBetweenRvInSec = content_.boosters.minDelayBetweenRvInSec;
    app.Install(freeBoosters);
    // The level scenes install it with their own modules.
    app.Bind<BoostInstaller>().FromInstance(MakeBoostInstaller(content_.boosters.installer));
    auto* currencySystem = app.Resolve<ICurrencySystem>();
    auto* boosters = app.Resolve<BoostersHandler>();
    if (!currencySystem || !boosters) return false;
    economyEvents_ = std::make_unique<EconomyEvents>(*currencySystem, *boosters);
    return true;
}

bool GameApp::Start() {
    if (options_.seedGiven) Random::SeedGame(options_.seed);
    saver_.Initialize();
    LevelsContainer container = MakeLevelsContainer(content_);
    for (auto& theme : container.Themes)
        if (!theme.PreviewFile.empty()) theme.Preview = engine::Assets::LoadSprite(theme.PreviewFile);

    auto& app = engine::DiContainer::App();
    app.Bind<GameSaver>().FromInstance(saver_);
    if (!InstallEconomy()) return false;
    // Built once the economy is bound: the shop window lists the boosters.
    GameTemplates templates = BuildTemplates();
    InstallAds(templates);
    LevelLoaderInstaller loaderInstaller(container, templates.curtain.Get());
    app.Install(loaderInstaller);
    auto* loader = app.Resolve<SceneLoader>();
    if (!loader) return false;

    sceneReports_ = RegisterGameScenes(engine_, content_, templates);
    if (options_.autoplay >= 0 && options_.botPointers) {
        auto* botObject = engine_.PersistentScene().CreateObject("Auto Player");
        bot_.Reset(botObject->AddComponent<AutoPlayer>(*options_.botPointers, options_.autoplay, options_.ads,
                                                       AutoPlayer::STUCK_FRAMES, options_.botShop));
    }
    if (!options_.startLevel.empty()) {
        const LevelDefinition* level = content_.FindLevel(options_.startLevel);
        if (!level) {
            engine::Log::Error("--level: '" + options_.startLevel + "' is not a level of the themes list");
            return false;
        }
        loader->CurrentTheme = level->theme;
        engine_.LoadSceneNow(level->file);
        return true;
    }
    engine_.LoadSceneNow(LAUNCH_SCENE);
    return true;
}

}  // namespace game
