#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "game/save/GameSaver.h"

namespace game::save_test {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A record with every member away from its fresh value, including text outside ASCII.
inline SaveGame MakeFullRecord() {
    SaveGame save;
    save.IsFirstLaunch = false;
    save.LastSavedLevel = 7;
    save.PlayerName = "Zo\xC3\xAB \xE2\x80\xA6 5\xE2\x82\xAC \"quoted\" \\ tab\t \xF0\x9F\x98\x80";
    save.CurrencySave.CurrencyAmounts.Set("coins", 1250);
    save.CurrencySave.CurrencyAmounts.Set("gems", 3);
    save.DailyRewardData.FirstLaunchDate = "03/07/2024 18:05:09";
    save.DailyRewardData.NextRewardDate = "03/09/2024 18:05:09";
    save.DailyRewardData.ClaimedRewards = {0, 2};
    save.ChestRewardData.ItemsCount = 42;
    save.TutorialData.ZoomIsCompleted = true;
    save.TutorialData.Completed = {"TapTutorial", "BoosterTutorial"};
    save.LevelData.resize(3);
    save.LevelData[0] = {5, false, false, 2};
    save.LevelData[1] = {1, true, false, 0};
    save.LevelData[2] = {0, true, true, 4};
    save.CollectableDatas = {"apple_01", "key_17", "coin_3"};
    save.BoostersSave.BoosterCounts.Set("compass", 3);
    save.BoostersSave.BoosterCounts.Set("magnet", 0);
    save.BoostersSave.BoosterCounts.Set("magnifier", 12);
    save.BoostersSave.LastRvDate = "12/31/2023 23:59:59";
    save.Settings.IsHapticsEnabled = false;
    save.Settings.SoundVolume = 0.0f;
    save.Settings.MusicVolume = 0.1f;
    return save;
}

// Each test gets its own data and content directories and a store in its first-run state: made on
// first use with the settings asset of the content directory (none: the defaults) and the key for the
// kind of build, unless the test chooses the cipher first (UseKey, UsePlain).
class SaveTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "hog-save-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        ::chmod(root_.c_str(), 0755);
        dataDir_ = root_ / "data";
        contentDir_ = root_ / "content";
        fs::create_directories(dataDir_);
        fs::create_directories(contentDir_ / "config");
        previousData_ = engine::Paths::DataDir();
        previousContent_ = engine::Paths::ContentDir();
        engine::Paths::SetDataDir(dataDir_);
        engine::Paths::SetContentDir(contentDir_);
    }

    void TearDown() override {
        saver_.reset();
        engine::Paths::SetDataDir(previousData_);
        engine::Paths::SetContentDir(previousContent_);
        std::error_code ec;
        for (auto it = fs::recursive_directory_iterator(root_, ec); it != fs::recursive_directory_iterator();
             ++it)
            if (it->is_directory(ec)) ::chmod(it->path().c_str(), 0755);
        fs::remove_all(root_, ec);
    }

    GameSaver& Saver() {
        if (!saver_) saver_ = GameSaver::ForThisBuild(dataDir_);
        return *saver_;
    }
    // A new start of the game: a new store over the same files, settings and key.
    GameSaver& Reopen() {
        GameSaver& old = Saver();
        saver_ = std::make_unique<GameSaver>(dataDir_, old.GetSettings(),
                                             old.GetEncryptionKeyWithCurrentSettings());
        return *saver_;
    }

    // The cipher on in every kind of build, with the given key.
    void UseKey(int key) {
        GameSaverSettings settings;
        settings._encryptInDevBuilds = true;
        settings._encryptInRelease = true;
        settings._encryptionKey = key;
        saver_ = std::make_unique<GameSaver>(dataDir_, settings, key);
    }
    // The cipher off in every kind of build.
    void UsePlain() {
        GameSaverSettings settings;
        settings._encryptInDevBuilds = false;
        settings._encryptInRelease = false;
        saver_ = std::make_unique<GameSaver>(dataDir_, settings, 0);
    }

    fs::path SaveDir() const { return dataDir_ / "Prog"; }
    fs::path SavePath() const { return SaveDir() / "SData.json"; }

    fs::path root_, dataDir_, contentDir_;
    fs::path previousData_, previousContent_;
    engine::LogCapture log_;
    std::unique_ptr<GameSaver> saver_;
};

}  // namespace game::save_test
