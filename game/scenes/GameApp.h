#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "game/ads/AdsMode.h"
#include "game/content/LevelDefinition.h"
#include "game/save/SaveFlusher.h"

namespace engine {
class IPointerInjector;
}

namespace game {

class AutoPlayer;
class EconomyEvents;
class GameSaver;
struct GameTemplates;

// The game's composition root: loads the save, binds the app-wide services (the save store among
// them), registers the scenes, and opens the first one. The store belongs to the caller and must
// outlive the engine, so that writes asked for while the engine shuts down still reach it.
class GameApp {
  public:
    struct Options {
        std::uint64_t seed = 0;
        bool seedGiven = false;
        std::string startLevel;                           // a level file to open instead of the launch scene
        int autoplay = -1;                                // levels for the bot to complete (-1: no bot)
        engine::IPointerInjector* botPointers = nullptr;  // where the bot's touches go
        AdsMode ads = AdsMode::Watch;
        // The substitute advert screens answer by themselves (a headless run nobody plays).
        bool adsAnswerThemselves = false;
        bool botShop = false;  // the bot shops for boosters in the menu
    };

    GameApp(engine::Engine& engine, GameSaver& saver, GameContent content, Options options);
    ~GameApp();
    // Opens the first scene; false (with an error logged) when it cannot.
    bool Start();
    // Levels the bot has completed so far (0 without a bot).
    int BotLevelsCompleted() const;

  private:
    // The app-wide services of the economy, bound before any scene is built.
    bool InstallEconomy();
    void InstallAds(const GameTemplates& templates);

    engine::Engine& engine_;
    GameSaver& saver_;
    SaveFlusher saveFlusher_;
    GameContent content_;
    Options options_;
    std::unique_ptr<EconomyEvents> economyEvents_;
    engine::Subscription sceneReports_;
    engine::Ref<AutoPlayer> bot_;
};

}  // namespace game
