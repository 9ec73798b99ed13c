#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/save/BoosterSaveData.h"
#include "game/save/ChestRewardSave.h"
#include "game/save/CurrencySave.h"
#include "game/save/DailyRewardSave.h"
#include "game/save/LevelSaveData.h"
#include "game/save/Settings.h"
#include "game/save/TutorialData.h"

namespace game {

// The one persistent record of the game. Members are listed in the order of the save file.
// Reach it through the store (GameSaver::Save()), change fields in place, then call SaveChanged().
class SaveGame {
  public:
    static constexpr bool kSaveRecord = true;

    // A fresh record. Its sub-records have no save hook until a store takes the record (SetSaveHook).
    SaveGame();

    // Gives every sub-record that saves itself the store's SaveChanged as its hook.
    void SetSaveHook(const SaveHook::Action& hook);

    bool IsFirstLaunch = true;
    std::int32_t LastSavedLevel = 0;
    std::string PlayerName;
    ::game::CurrencySave CurrencySave;
    DailyRewardSave DailyRewardData;
    ChestRewardSave ChestRewardData;
    ::game::TutorialData TutorialData;
    // Progress per theme, by the theme's index. Never holds an empty slot: a null entry read from
    // the file becomes a fresh LevelSaveData.
    std::vector<LevelSaveData> LevelData;
    std::vector<std::string> CollectableDatas;
    BoosterSaveData BoostersSave;
    ::game::Settings Settings;

    // Brings values of a damaged but readable file back into range, logging an error that names
    // each repaired member. Called by the store after every read. Returns the number of repairs.
    int RepairAfterLoad();

    template <class Self, class Visitor>
    static void Fields(Self& self, Visitor&& visit) {
        visit("IsFirstLaunch", self.IsFirstLaunch);
        visit("LastSavedLevel", self.LastSavedLevel);
        visit("PlayerName", self.PlayerName);
        visit("CurrencySave", self.CurrencySave);
        visit("DailyRewardData", self.DailyRewardData);
        visit("ChestRewardData", self.ChestRewardData);
        visit("TutorialData", self.TutorialData);
        visit("LevelData", self.LevelData);
        visit("CollectableDatas", self.CollectableDatas);
        visit("BoostersSave", self.BoostersSave);
        visit("Settings", self.Settings);
    }
};

}  // namespace game
