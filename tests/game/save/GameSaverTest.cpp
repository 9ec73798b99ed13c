#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <vector>

#include "tests/game/save/SaveTestSupport.h"

namespace game::save_test {
namespace {

class GameSaverTest : public SaveTest {};

TEST_F(GameSaverTest, FirstAccessWithoutFileGivesAFreshRecordAndWritesIt) {
    UsePlain();
    std::vector<std::string> events;
    auto a = Saver().OnBeforeLoadSave.Subscribe([&] { events.push_back("before load"); });
    auto b = Saver().OnLoadedSave.Subscribe([&] { events.push_back("loaded"); });
    SaveGame& save = Saver().Save();
    EXPECT_TRUE(save.IsFirstLaunch);
    ASSERT_EQ(save.LevelData.size(), 1u);
    EXPECT_EQ(save.LevelData[0].LevelIndex, 0);
    EXPECT_TRUE(fs::exists(SavePath()));
    EXPECT_EQ(ReadBytes(SavePath()), save_json::ToText(SaveGame()));
    EXPECT_EQ(events, (std::vector<std::string>{"before load", "loaded"}));
    EXPECT_EQ(&Saver().Save(), &save);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(GameSaverTest, InitializeIsTheStartUpEntryPoint) {
    SaveGame& save = Saver().Initialize();
    EXPECT_EQ(&save, &Saver().Save());
    EXPECT_TRUE(fs::exists(SavePath()));
    EXPECT_EQ(&Saver().Initialize(), &save);
}

TEST_F(GameSaverTest, DefaultKeyFollowsTheKindOfBuild) {
    Saver().Save();
    auto bytes = ReadBytes(SavePath());
    if (GameSaver::IS_DEVELOPMENT_BUILD) {
        EXPECT_EQ(Saver().GetEncryptionKeyWithCurrentSettings(), 0);
        EXPECT_EQ(bytes, save_json::ToText(SaveGame()));
    } else {
        EXPECT_EQ(Saver().GetEncryptionKeyWithCurrentSettings(), -742);
        EXPECT_EQ(bytes, JsonSaver::EncodeText(save_json::ToText(SaveGame()), -742));
    }
}

TEST_F(GameSaverTest, ChangesAreWrittenBySaveChangedAndReadBack) {
    UseKey(-742);
    Saver().Save().IsFirstLaunch = false;
    Saver().Save().CollectableDatas.push_back("apple_01");
    std::vector<std::string> events;
    auto a = Saver().OnBeforeSavingSave.Subscribe([&] { events.push_back("before"); });
    auto b = Saver().OnSavedSave.Subscribe([&] { events.push_back("saved"); });
    EXPECT_TRUE(Saver().SaveChanged());
    EXPECT_EQ(events, (std::vector<std::string>{"before", "saved"}));
    Reopen();
    EXPECT_FALSE(Saver().Save().IsFirstLaunch);
    EXPECT_EQ(Saver().Save().CollectableDatas, std::vector<std::string>{"apple_01"});
}

TEST_F(GameSaverTest, CipherOnKeepsMemberNamesOutOfTheFile) {
    UseKey(-742);
    Saver().Save() = MakeFullRecord();
    ASSERT_TRUE(Saver().SaveChanged());
    auto bytes = ReadBytes(SavePath());
    for (const char* name : {"IsFirstLaunch", "LastSavedLevel", "PlayerName", "CurrencySave",
                             "DailyRewardData", "ChestRewardData", "TutorialData", "LevelData",
                             "CollectableDatas", "BoostersSave", "Settings", "m_Keys", "m_Values"})
        EXPECT_EQ(bytes.find(name), std::string::npos) << name;
    EXPECT_EQ(JsonSaver::DecodeText(bytes, -742), save_json::ToText(MakeFullRecord()));
}

TEST_F(GameSaverTest, KeyZeroWithTheCipherSwitchedOnWritesPlainJson) {
    UseKey(0);
    Saver().Save() = MakeFullRecord();
    ASSERT_TRUE(Saver().SaveChanged());
    EXPECT_EQ(ReadBytes(SavePath()), save_json::ToText(MakeFullRecord()));
}

TEST_F(GameSaverTest, NonAsciiPlayerNameSurvivesTheCipher) {
    UseKey(-742);
    const std::string name =
        "\xE2\x80\xA6 \xE2\x82\xAC \xC3\xA9t\xC3\xA9 \xE4\xB8\xAD\xE6\x96\x87 \xF0\x9F\x8E\x81";
    Saver().Save().PlayerName = name;
    ASSERT_TRUE(Saver().SaveChanged());
    Reopen();
    EXPECT_EQ(Saver().Save().PlayerName, name);
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(GameSaverTest, EmptyObjectLoadsAsFreshAndIsNotRewritten) {
    UsePlain();
    WriteBytes(SavePath(), "{}");
    const auto before = fs::last_write_time(SavePath());
    SaveGame& save = Saver().Save();
    EXPECT_TRUE(save.IsFirstLaunch);
    EXPECT_EQ(save.LevelData.size(), 1u);
    EXPECT_EQ(ReadBytes(SavePath()), "{}");
    EXPECT_EQ(fs::last_write_time(SavePath()), before);
    EXPECT_TRUE(log_.Errors().empty());
    Saver().SaveChanged();
    EXPECT_EQ(ReadBytes(SavePath()), save_json::ToText(SaveGame()));
}

TEST_F(GameSaverTest, EmptyFileIsReplacedByAFreshSave) {
    UsePlain();
    WriteBytes(SavePath(), "");
    EXPECT_TRUE(Saver().Save().IsFirstLaunch);
    EXPECT_EQ(ReadBytes(SavePath()), save_json::ToText(SaveGame()));
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(GameSaverTest, ExtraMemberLoadsAndIsDroppedOnTheNextWrite) {
    UsePlain();
    WriteBytes(SavePath(), "{\"IsFirstLaunch\":false,\"OldFeature\":[1,2,3]}");
    EXPECT_FALSE(Saver().Save().IsFirstLaunch);
    EXPECT_NE(ReadBytes(SavePath()).find("OldFeature"), std::string::npos);
    Saver().SaveChanged();
    auto text = ReadBytes(SavePath());
    EXPECT_EQ(text.find("OldFeature"), std::string::npos);
    EXPECT_NE(text.find("\"IsFirstLaunch\":false"), std::string::npos);
}

TEST_F(GameSaverTest, RandomBytesAreReplacedByAFreshSaveAndLoggedOnce) {
    UseKey(-742);
    std::mt19937 random(42);
    std::string garbage(512, '\0');
    for (auto& b : garbage) b = static_cast<char>(random());
    WriteBytes(SavePath(), garbage);
    SaveGame& save = Saver().Save();
    EXPECT_TRUE(save.IsFirstLaunch);
    EXPECT_EQ(log_.CountErrors("Decryption of json save failed"), 1);
    EXPECT_EQ(log_.Errors().size(), 1u);
    EXPECT_EQ(JsonSaver::DecodeText(ReadBytes(SavePath()), -742), save_json::ToText(SaveGame()));
}

TEST_F(GameSaverTest, InvalidUtf8InAPlainFileCountsAsNotParsing) {
    UsePlain();
    WriteBytes(SavePath(), "{\"PlayerName\":\"\xC3\x28\"}");
    EXPECT_EQ(Saver().Save().PlayerName, "");
    EXPECT_EQ(log_.CountErrors("Decryption of json save failed"), 1);
}

TEST_F(GameSaverTest, AFileWrittenWithoutCipherIsDiscardedByAReaderWithCipher) {
    UsePlain();
    Saver().Save().IsFirstLaunch = false;
    Saver().SaveChanged();
    Reopen();
    UseKey(-742);
    EXPECT_TRUE(Saver().Save().IsFirstLaunch);
    EXPECT_EQ(log_.CountErrors("Decryption of json save failed"), 1);
}

TEST_F(GameSaverTest, GetLevelViewOnAFreshRecordDoesNotGrow) {
    EXPECT_EQ(Saver().GetLevelView(0), 1);
    EXPECT_EQ(Saver().Save().LevelData.size(), 1u);
}

TEST_F(GameSaverTest, GrowthRuleOneToSixteen) {
    UsePlain();
    const auto written = ReadBytes((Saver().Save(), SavePath()));
    EXPECT_EQ(Saver().GetLevelView(5), 1);
    const auto& levels = Saver().Save().LevelData;
    ASSERT_EQ(levels.size(), 16u);
    for (const auto& level : levels) {
        EXPECT_EQ(level.LevelIndex, 0);
        EXPECT_TRUE(level.IsLevelFirstLaunch);
        EXPECT_TRUE(level.IsThemeFirstLaunch);
        EXPECT_EQ(level.LastStageCompleted, 0);
    }
    EXPECT_EQ(ReadBytes(SavePath()), written);  // growing does not write
    EXPECT_EQ(Saver().GetLevel(15), 0);
    EXPECT_EQ(levels.size(), 16u);
    EXPECT_EQ(Saver().GetLevel(16), 0);
    EXPECT_EQ(Saver().Save().LevelData.size(), 16u + 16u + 10u);
}

TEST_F(GameSaverTest, GrowthKeepsExistingProgress) {
    Saver().Save().LevelData[0].LevelIndex = 4;
    EXPECT_EQ(Saver().GetLevel(2), 0);
    EXPECT_EQ(Saver().Save().LevelData.size(), 13u);
    EXPECT_EQ(Saver().GetLevelView(0), 5);
}

TEST_F(GameSaverTest, NegativeThemeIndexIsRefused) {
    EXPECT_EQ(Saver().GetLevel(-1), 0);
    EXPECT_EQ(Saver().GetLevelView(-1), 1);
    Saver().CompleteLevel(-1);
    EXPECT_EQ(Saver().Save().LevelData.size(), 1u);
    EXPECT_EQ(log_.Errors().size(), 3u);
}

TEST_F(GameSaverTest, CompleteLevelAfterThreeObjects) {
    UsePlain();
    auto& save = Saver().Save();
    save.LevelData[0].IsLevelFirstLaunch = false;
    save.LevelData[0].LastStageCompleted = 2;
    for (const char* id : {"a", "b", "c"}) {
        save.CollectableDatas.push_back(id);
        Saver().SaveChanged();
    }
    int saved = 0;
    auto sub = Saver().OnSavedSave.Subscribe([&] { ++saved; });
    Saver().CompleteLevel(0);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(save.LevelData[0].LevelIndex, 1);
    EXPECT_TRUE(save.LevelData[0].IsLevelFirstLaunch);
    EXPECT_EQ(save.LevelData[0].LastStageCompleted, 0);
    EXPECT_TRUE(save.CollectableDatas.empty());
    EXPECT_EQ(Saver().GetLevelView(0), 2);
    auto text = ReadBytes(SavePath());
    EXPECT_NE(text.find("\"LevelData\":[{\"LevelIndex\":1,\"IsLevelFirstLaunch\":true"), std::string::npos);
    EXPECT_NE(text.find("\"CollectableDatas\":[]"), std::string::npos);
}

TEST_F(GameSaverTest, SubRecordSaveWritesTheWholeRecord) {
    UsePlain();
    auto& save = Saver().Save();
    int saved = 0;
    auto sub = Saver().OnSavedSave.Subscribe([&] { ++saved; });

    save.ChestRewardData.ItemsCount = 9;
    save.ChestRewardData.Save();
    EXPECT_NE(ReadBytes(SavePath()).find("\"ChestRewardData\":{\"ItemsCount\":9}"), std::string::npos);

    save.BoostersSave.BoosterCounts.Set("magnet", 2);
    save.BoostersSave.Save();
    save.CurrencySave.CurrencyAmounts.Set("coins", 30);
    save.CurrencySave.Save();
    save.DailyRewardData.ClaimedRewards.push_back(0);
    save.DailyRewardData.Save();
    EXPECT_EQ(saved, 4);

    Reopen();
    auto& back = Saver().Save();
    EXPECT_EQ(back.ChestRewardData.ItemsCount, 9);
    EXPECT_EQ(*back.BoostersSave.BoosterCounts.Find("magnet"), 2);
    EXPECT_EQ(*back.CurrencySave.CurrencyAmounts.Find("coins"), 30);
    EXPECT_EQ(back.DailyRewardData.ClaimedRewards, std::vector<int32_t>{0});
    // The hooks of a record read from the file write as well, also after new values were assigned
    // to the sub-record: the hook stays with the store's record. A copy of the record has none.
    back.ChestRewardData = ChestRewardSave();
    back.ChestRewardData.ItemsCount = 10;
    back.ChestRewardData.Save();
    EXPECT_NE(ReadBytes(SavePath()).find("\"ItemsCount\":10"), std::string::npos);
    SaveGame copy = back;
    copy.ChestRewardData.ItemsCount = 11;
    copy.ChestRewardData.Save();
    EXPECT_EQ(ReadBytes(SavePath()).find("\"ItemsCount\":11"), std::string::npos);
}

TEST_F(GameSaverTest, SavesDeletedWritesAnEmptyFileAndTheNextAccessIsFresh) {
    UsePlain();
    SaveGame* old = &Saver().Save();
    old->IsFirstLaunch = false;
    Saver().SaveChanged();
    Saver().Profiles()["alice"] = std::make_unique<PlayerProfile>();
    ASSERT_TRUE(Saver().SaveProfile("alice"));
    EXPECT_EQ(ReadBytes(SaveDir() / "Profile_alice.json"), "{}");

    std::vector<std::string> profileEvents;
    auto a = Saver().OnBeforeSavingProfile.Subscribe(
        [&](const std::string& n) { profileEvents.push_back("before " + n); });
    auto b = Saver().OnSavedProfile.Subscribe(
        [&](const std::string& n) { profileEvents.push_back("saved " + n); });
    Saver().NotifySavesDeleted();

    EXPECT_FALSE(Saver().HasLoadedSave());
    EXPECT_EQ(ReadBytes(SavePath()), "");
    EXPECT_EQ(ReadBytes(SaveDir() / "Profile_alice.json"), "");
    EXPECT_EQ(profileEvents, (std::vector<std::string>{"before alice", "saved alice"}));
    EXPECT_EQ(Saver().Profiles().at("alice"), nullptr);

    SaveGame& fresh = Saver().Save();
    EXPECT_TRUE(fresh.IsFirstLaunch);
    EXPECT_EQ(ReadBytes(SavePath()), save_json::ToText(SaveGame()));
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(GameSaverTest, SavingAnUnknownProfileIsAnErrorNotACrash) {
    EXPECT_FALSE(Saver().SaveProfile("nobody"));
    EXPECT_EQ(log_.CountErrors("nobody"), 1);
}

TEST_F(GameSaverTest, DamagedValuesAreRepairedOnLoadAndTheRestKept) {
    UsePlain();
    WriteBytes(SavePath(),
               "{\"IsFirstLaunch\":false,\"LevelData\":[{\"LevelIndex\":-3,\"LastStageCompleted\":7},null,"
               "{\"LevelIndex\":2,\"LastStageCompleted\":-1}],"
               "\"CollectableDatas\":[\"a\",\"b\",\"a\",\"c\",\"b\"],"
               "\"TutorialData\":{\"Completed\":[\"T1\",\"T1\"]},"
               "\"Settings\":{\"SoundVolume\":3.5},\"ChestRewardData\":{\"ItemsCount\":5}}");
    auto& save = Saver().Save();
    EXPECT_FALSE(save.IsFirstLaunch);
    ASSERT_EQ(save.LevelData.size(), 3u);
    EXPECT_EQ(save.LevelData[0].LevelIndex, 0);
    EXPECT_EQ(save.LevelData[0].LastStageCompleted, 4);
    EXPECT_EQ(save.LevelData[1].LevelIndex, 0);
    EXPECT_EQ(save.LevelData[2].LevelIndex, 2);
    EXPECT_EQ(save.LevelData[2].LastStageCompleted, 0);
    EXPECT_EQ(save.CollectableDatas, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(save.TutorialData.Completed, std::vector<std::string>{"T1"});
    EXPECT_EQ(save.Settings.SoundVolume, 1.0f);
    EXPECT_EQ(save.ChestRewardData.ItemsCount, 5);
    EXPECT_EQ(log_.CountErrors("Save member LevelData[0].LevelIndex was -3, set to 0"), 1);
    EXPECT_EQ(log_.CountErrors("Save member LevelData[0].LastStageCompleted was 7, set to 4"), 1);
    EXPECT_EQ(log_.CountErrors("Save member LevelData[1] holds null"), 1);
    EXPECT_EQ(log_.CountErrors("Save member LevelData[2].LastStageCompleted was -1, set to 0"), 1);
    EXPECT_EQ(log_.CountErrors("Save member CollectableDatas held 2 repeated id(s)"), 1);
    EXPECT_EQ(log_.CountErrors("Save member TutorialData.Completed held 1 repeated id(s)"), 1);
    EXPECT_EQ(log_.CountErrors("Save member Settings.SoundVolume was"), 1);
    EXPECT_EQ(log_.CountErrors("Decryption of json save failed"), 0);
    EXPECT_EQ(log_.Errors().size(), 7u);
}

// Level counts are kept where the level arithmetic (+ 1 for the number shown, sums over themes) cannot
// overflow: a larger stored value is repaired, and completing a level stops at the limit.
TEST_F(GameSaverTest, LevelIndexTooLargeForTheArithmeticIsRepaired) {
    UsePlain();
    WriteBytes(SavePath(), "{\"LevelData\":[{\"LevelIndex\":2147483647},{\"LevelIndex\":2147483646}]}");
    constexpr std::int32_t MAX = LevelSaveData::MAX_LEVEL_INDEX;
    EXPECT_EQ(Saver().Save().LevelData[0].LevelIndex, MAX);
    EXPECT_EQ(Saver().Save().LevelData[1].LevelIndex, MAX);
    EXPECT_EQ(
        log_.CountErrors("Save member LevelData[0].LevelIndex was 2147483647, set to " + std::to_string(MAX)),
        1);
    EXPECT_EQ(Saver().GetLevelView(0), MAX + 1);
    Saver().CompleteLevel(0);
    EXPECT_EQ(Saver().GetLevel(0), MAX);
    // Set in code past any repair, the number shown still does not overflow.
    Saver().Save().LevelData[0].LevelIndex = INT32_MAX;
    EXPECT_EQ(Saver().GetLevelView(0), INT32_MAX);
}

// No counter may show a negative amount: a damaged save's negative currency amounts and booster
// counts are set to 0 on load, naming the entry; the others are kept.
TEST_F(GameSaverTest, NegativeAmountsAndCountsAreRepairedOnLoad) {
    UsePlain();
    WriteBytes(
        SavePath(),
        "{\"CurrencySave\":{\"CurrencyAmounts\":{\"m_Keys\":[\"Coins\",\"Tickets\"],\"m_Values\":[-40,3]}},"
        "\"BoostersSave\":{\"BoosterCounts\":{\"m_Keys\":[\"compass\",\"magnet\"],\"m_Values\":[2,-1]}}}");
    auto& save = Saver().Save();
    EXPECT_EQ(save.CurrencySave.CurrencyAmounts, (StringIntMap{{"Coins", 0}, {"Tickets", 3}}));
    EXPECT_EQ(save.BoostersSave.BoosterCounts, (StringIntMap{{"compass", 2}, {"magnet", 0}}));
    EXPECT_EQ(log_.CountErrors("Save member CurrencySave.CurrencyAmounts[Coins] was -40, set to 0"), 1);
    EXPECT_EQ(log_.CountErrors("Save member BoostersSave.BoosterCounts[magnet] was -1, set to 0"), 1);
    EXPECT_EQ(log_.Errors().size(), 2u);
}

// ---- File-system failures ----

// Root ignores permissions: while this lives, a root test runs as the user "nobody".
class AsNobody {
  public:
    AsNobody() {
        if (::geteuid() == 0) droppedRoot_ = ::seteuid(65534) == 0;
    }
    ~AsNobody() {
        if (droppedRoot_) (void)::seteuid(0);
    }
    AsNobody(const AsNobody&) = delete;
    AsNobody& operator=(const AsNobody&) = delete;

  private:
    bool droppedRoot_ = false;
};

// Whether the effective user can open the file for reading.
bool Readable(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    ::close(fd);
    return true;
}

// Makes a directory read-only while it lives (as "nobody" when the test runs as root).
class ReadOnlyDirectory {
  public:
    explicit ReadOnlyDirectory(const fs::path& dir) : dir_(dir) {
        ::chmod(dir_.c_str(), 0555);
        nobody_.emplace();
    }
    ~ReadOnlyDirectory() {
        nobody_.reset();
        ::chmod(dir_.c_str(), 0755);
    }
    ReadOnlyDirectory(const ReadOnlyDirectory&) = delete;
    ReadOnlyDirectory& operator=(const ReadOnlyDirectory&) = delete;

    // False where the directory still takes new files (root without the right to change its user).
    bool Refuses() const {
        auto probe = dir_ / "probe";
        int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return true;
        ::close(fd);
        ::unlink(probe.c_str());
        return false;
    }

  private:
    fs::path dir_;
    std::optional<AsNobody> nobody_;
};

TEST_F(GameSaverTest, FailedWriteIsLoggedKeptInMemoryAndRetriedOnTheNextSaveChanged) {
    UsePlain();
    ::chmod(dataDir_.c_str(), 0755);
    auto& save = Saver().Save();
    const auto before = ReadBytes(SavePath());
    int saved = 0;
    auto sub = Saver().OnSavedSave.Subscribe([&] { ++saved; });
    {
        ReadOnlyDirectory readOnly(SaveDir());
        if (!readOnly.Refuses()) GTEST_SKIP() << "cannot make a directory read-only here";
        save.CollectableDatas.push_back("apple_01");
        EXPECT_FALSE(Saver().SaveChanged());
        save.CollectableDatas.push_back("key_17");
        EXPECT_FALSE(Saver().SaveChanged());
    }
    EXPECT_EQ(saved, 0);
    ASSERT_EQ(log_.Errors().size(), 2u);
    EXPECT_NE(log_.Errors()[0].find(SavePath().string()), std::string::npos) << log_.Errors()[0];
    EXPECT_NE(log_.Errors()[0].find(std::strerror(EACCES)), std::string::npos) << log_.Errors()[0];
    EXPECT_EQ(ReadBytes(SavePath()), before);
    EXPECT_FALSE(fs::exists(SaveDir() / "SData.json.tmp"));
    EXPECT_EQ(save.CollectableDatas.size(), 2u);

    EXPECT_TRUE(Saver().SaveChanged());
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(log_.Count("Save file written again"), 1);
    Reopen();
    EXPECT_EQ(Saver().Save().CollectableDatas, (std::vector<std::string>{"apple_01", "key_17"}));
}

TEST_F(GameSaverTest, DirectoryThatCannotBeCreatedStillGivesARecord) {
    UsePlain();
    WriteBytes(SaveDir(), "a file where the directory should be");
    SaveGame& save = Saver().Save();
    EXPECT_TRUE(save.IsFirstLaunch);
    EXPECT_GE(log_.CountErrors(SaveDir().string()), 1);
    save.IsFirstLaunch = false;
    EXPECT_FALSE(Saver().SaveChanged());

    fs::remove(SaveDir());
    EXPECT_TRUE(Saver().SaveChanged());
    Reopen();
    EXPECT_FALSE(Saver().Save().IsFirstLaunch);
}

// The files next to the save whose names start with "SData.json.<kind>-", sorted by name (oldest first).
std::vector<fs::path> KeptAside(const fs::path& dir, const std::string& kind) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().filename().string().rfind("SData.json." + kind + "-", 0) == 0)
            out.push_back(entry.path());
    std::sort(out.begin(), out.end());
    return out;
}

// A save file that cannot be read, in a folder the game may write: the file is moved aside (its
// name says why and when), never written over, and the game plays on a fresh record.
TEST_F(GameSaverTest, UnreadableFileIsMovedAsideAndNeverWrittenOver) {
    UsePlain();
    const std::string progress = save_json::ToText(MakeFullRecord());
    WriteBytes(SavePath(), progress);
    ::chmod(SavePath().c_str(), 0);
    ::chmod(SaveDir().c_str(), 0777);  // the folder stays writable for the user the game runs as
    {
        AsNobody nobody;
        if (Readable(SavePath())) GTEST_SKIP() << "cannot make a file unreadable here";
        SaveGame& save = Saver().Save();
        EXPECT_TRUE(save.IsFirstLaunch);
        save.IsFirstLaunch = false;
        EXPECT_TRUE(Saver().SaveChanged());
    }
    ASSERT_EQ(log_.CountErrors("Cannot read save file " + SavePath().string() + ": " + std::strerror(EACCES)),
              1);
    auto aside = KeptAside(SaveDir(), "unreadable");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), progress);
    EXPECT_EQ(log_.Count("moved aside to " + aside[0].string()), 1);
    // The fresh record is what the save file holds now.
    EXPECT_NE(ReadBytes(SavePath()).find("\"IsFirstLaunch\":false,\"LastSavedLevel\":0"), std::string::npos);
}

// Unreadable, and the folder refuses the move: nothing is written at all, the log says so once, and
// the game still plays. Once the folder takes changes again, the next save moves the file and writes.
TEST_F(GameSaverTest, UnreadableFileThatCannotBeMovedIsNotWrittenOver) {
    UsePlain();
    WriteBytes(SavePath(), "the player's progress");
    ::chmod(SavePath().c_str(), 0);
    {
        ReadOnlyDirectory readOnly(SaveDir());
        if (!readOnly.Refuses() || Readable(SavePath())) GTEST_SKIP() << "cannot make a file unreadable here";
        EXPECT_TRUE(Saver().Save().IsFirstLaunch);
        EXPECT_FALSE(Saver().SaveChanged());
    }
    EXPECT_EQ(log_.CountErrors("Cannot move the save file " + SavePath().string() + " aside"), 1);
    EXPECT_EQ(log_.CountErrors("Cannot write save file"), 0);  // no write was tried
    ::chmod(SavePath().c_str(), 0644);
    EXPECT_EQ(ReadBytes(SavePath()), "the player's progress");
    EXPECT_TRUE(KeptAside(SaveDir(), "unreadable").empty());

    EXPECT_TRUE(Saver().SaveChanged());
    auto aside = KeptAside(SaveDir(), "unreadable");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), "the player's progress");
    EXPECT_EQ(ReadBytes(SavePath()), save_json::ToText(SaveGame()));
}

// Not a regular file in the save's place: refused at once (no blocking on a FIFO, no endless read of
// a device), moved aside like any unreadable save, and a real save file written in its place.
TEST_F(GameSaverTest, FifoOrDeviceInPlaceOfTheSaveIsRefusedWithoutBlocking) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, "is a FIFO"},
        {"device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "is a character device"},
        {"directory", [](const fs::path& p) { fs::create_directories(p / "inside"); }, "is a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(SaveDir());
        fs::create_directories(SaveDir());
        log_.Clear();
        c.make(SavePath());
        UsePlain();
        EXPECT_TRUE(Saver().Save().IsFirstLaunch);
        EXPECT_EQ(log_.CountErrors("Cannot read save file " + SavePath().string() + ": " + c.reason), 1);
        EXPECT_EQ(KeptAside(SaveDir(), "unreadable").size(), 1u);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(SavePath())));
        EXPECT_EQ(ReadBytes(SavePath()), save_json::ToText(SaveGame()));
    }
}

// A file that is read but does not decipher or parse (a repeated member counts as damage) still gets
// a fresh save with the error, but its bytes are kept aside first, a bounded number of copies.
TEST_F(GameSaverTest, DamagedSavesAreKeptAsideBeforeAFreshSaveReplacesThem) {
    std::mt19937 random(7);
    std::string garbage(300, '\0');
    for (auto& b : garbage) b = static_cast<char>(random());
    struct Case {
        const char* name;
        int key;
        std::string bytes;
    };
    const Case cases[] = {
        {"random bytes", -742, garbage},
        {"plain text read with the cipher", -742, "{\"IsFirstLaunch\":false}"},
        {"invalid UTF-8", 0, "{\"PlayerName\":\"\xC3\x28\"}"},
        {"not an object", 0, "[1,2]"},
        {"repeated member", 0, "{\"LevelData\":[{\"LevelIndex\":3}],\"LevelData\":[]}"},
        {"repeated nested member", 0, "{\"Settings\":{\"SoundVolume\":0,\"SoundVolume\":1}}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(SaveDir());
        log_.Clear();
        WriteBytes(SavePath(), c.bytes);
        UseKey(c.key);
        EXPECT_TRUE(Saver().Save().IsFirstLaunch);
        EXPECT_EQ(log_.CountErrors("Decryption of json save failed"), 1);
        EXPECT_EQ(log_.Errors().size(), 1u);
        auto aside = KeptAside(SaveDir(), "damaged");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), c.bytes);
        EXPECT_EQ(JsonSaver::DecodeText(ReadBytes(SavePath()), c.key), save_json::ToText(SaveGame()));
    }

    // Damaged again and again: only the newest copies are kept.
    fs::remove_all(SaveDir());
    for (int i = 0; i < GameSaver::MAX_DAMAGED_COPIES + 3; ++i) {
        WriteBytes(SavePath(), "damaged #" + std::to_string(i));
        UsePlain();
        Saver().Save();
    }
    auto aside = KeptAside(SaveDir(), "damaged");
    ASSERT_EQ(aside.size(), static_cast<std::size_t>(GameSaver::MAX_DAMAGED_COPIES));
    EXPECT_EQ(ReadBytes(aside.back()), "damaged #" + std::to_string(GameSaver::MAX_DAMAGED_COPIES + 2));
    EXPECT_EQ(ReadBytes(aside.front()), "damaged #3");
}

// ---- Settings ----

TEST_F(GameSaverTest, SettingsDefaultWhenNoAssetExists) {
    const auto& settings = Saver().GetSettings();
    EXPECT_EQ(settings.SaveName(), "SData");
    EXPECT_EQ(settings.ProfilePrefix(), "Profile_");
    EXPECT_EQ(settings.DefaultProfileName(), "Default");
    EXPECT_EQ(settings.SavesRelativeDirectory(), "Prog");
    EXPECT_FALSE(settings.EncryptInDevBuilds());
    EXPECT_TRUE(settings.EncryptInRelease());
    EXPECT_EQ(settings.EncryptionKey(), -742);
    EXPECT_EQ(Saver().SavePath(), dataDir_ / "Prog" / "SData.json");
    EXPECT_EQ(Saver().GetProfileFileName("x"), "Profile_x");
    EXPECT_EQ(&GameSaverSettings::DefaultSettings(), &GameSaverSettings::DefaultSettings());
}

TEST_F(GameSaverTest, KeySelectionByKindOfBuild) {
    GameSaverSettings settings;
    EXPECT_EQ(settings.SelectEncryptionKey(/*developmentBuild=*/false), -742);
    EXPECT_EQ(settings.SelectEncryptionKey(/*developmentBuild=*/true), 0);
    settings._encryptInDevBuilds = true;
    settings._encryptInRelease = false;
    EXPECT_EQ(settings.SelectEncryptionKey(true), -742);
    EXPECT_EQ(settings.SelectEncryptionKey(false), 0);
}

TEST_F(GameSaverTest, SettingsAreLoadedOnceFromTheConfigurationAsset) {
    WriteBytes(contentDir_ / "config" / "GameSaverSettings.json",
               "{\"_saveName\":\"Game\",\"_savesRelativeDirectory\":\"Saves\",\"_encryptInDevBuilds\":true,"
               "\"_encryptInRelease\":true,\"_encryptionKey\":77,\"_profilePrefix\":7}");
    const auto& settings = Saver().GetSettings();
    EXPECT_EQ(settings.SaveName(), "Game");
    EXPECT_EQ(settings.SavesRelativeDirectory(), "Saves");
    EXPECT_EQ(settings.EncryptionKey(), 77);
    EXPECT_EQ(settings.ProfilePrefix(), "Profile_");
    EXPECT_EQ(log_.CountErrors("_profilePrefix"), 1);
    fs::remove(contentDir_ / "config" / "GameSaverSettings.json");
    EXPECT_EQ(&Saver().GetSettings(), &settings);

    Saver().Save().IsFirstLaunch = false;
    Saver().SaveChanged();
    auto path = dataDir_ / "Saves" / "Game.json";
    EXPECT_EQ(JsonSaver::DecodeText(ReadBytes(path), 77), save_json::ToText(Saver().Save()));
}

// The settings asset names where the save goes, but never a place outside the data folder.
TEST_F(GameSaverTest, SettingsCannotMoveTheSaveOutOfTheDataFolder) {
    struct Case {
        const char* member;
        const char* value;
        bool accepted;
    };
    const Case cases[] = {
        {"_savesRelativeDirectory", "../../x", false},
        {"_savesRelativeDirectory", "/tmp/x", false},
        {"_savesRelativeDirectory", "a/../../b", false},
        {"_savesRelativeDirectory", "Saves/Slot1", true},
        {"_savesRelativeDirectory", "", true},
        {"_saveName", "../SData", false},
        {"_saveName", "a/b", false},
        {"_saveName", "", false},
        {"_saveName", "..", false},
        {"_saveName", "Game", true},
        {"_profilePrefix", "../p_", false},
        {"_profilePrefix", "P-", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = \"" + c.value + "\"");
        log_.Clear();
        const std::string file = (contentDir_ / "config" / "GameSaverSettings.json").string();
        WriteBytes(file, std::string("{\"") + c.member + "\":\"" + c.value + "\"}");
        GameSaverSettings settings = GameSaverSettings::Load();
        const GameSaverSettings defaults;
        std::string kept = std::string(c.member) == "_saveName"        ? settings.SaveName()
                           : std::string(c.member) == "_profilePrefix" ? settings.ProfilePrefix()
                                                                       : settings.SavesRelativeDirectory();
        std::string fallback = std::string(c.member) == "_saveName" ? defaults.SaveName()
                               : std::string(c.member) == "_profilePrefix"
                                   ? defaults.ProfilePrefix()
                                   : defaults.SavesRelativeDirectory();
        EXPECT_EQ(kept, c.accepted ? std::string(c.value) : fallback);
        EXPECT_EQ(log_.CountErrors(file + ": " + c.member), c.accepted ? 0 : 1);
        GameSaver saver(dataDir_, settings, 0);
        const fs::path full = fs::weakly_canonical(saver.SavePath());
        EXPECT_EQ(full.string().rfind(fs::weakly_canonical(dataDir_).string() + "/", 0), 0u) << full;
    }
}

TEST_F(GameSaverTest, SaveOverrideTakesThePlaceOfTheFileInDevelopmentBuilds) {
    WriteBytes(contentDir_ / "config" / "GameSaverSettings.json", "{\"_saveOverride\":\"TestSave\"}");
    WriteBytes(contentDir_ / "config" / "TestSave.json",
               "{\"_saveObject\":{\"IsFirstLaunch\":false,\"LevelData\":[{\"LevelIndex\":9}]}}");
    SaveGame& save = Saver().Save();
    if (!GameSaver::IS_DEVELOPMENT_BUILD) {
        EXPECT_TRUE(save.IsFirstLaunch);
        EXPECT_TRUE(fs::exists(SavePath()));
        return;
    }
    EXPECT_FALSE(save.IsFirstLaunch);
    EXPECT_EQ(save.LevelData[0].LevelIndex, 9);
    save.CollectableDatas.push_back("x");
    EXPECT_TRUE(Saver().SaveChanged());
    EXPECT_FALSE(fs::exists(SavePath()));
    auto asset = Saver().GetSettings().GetSaveOverride<SaveGame>();
    ASSERT_NE(asset, nullptr);
    EXPECT_TRUE(asset->IsDirty());
    ASSERT_NE(asset->SaveObject(), nullptr);
    EXPECT_EQ(asset->SaveObject()->CollectableDatas, std::vector<std::string>{"x"});
    // The stored object comes back after the record is forgotten.
    Reopen();
    EXPECT_EQ(Saver().Save().CollectableDatas, std::vector<std::string>{"x"});
}

TEST_F(GameSaverTest, MissingSaveOverrideFallsBackToTheFile) {
    WriteBytes(contentDir_ / "config" / "GameSaverSettings.json", "{\"_saveOverride\":\"Nope\"}");
    Saver().Save();
    EXPECT_TRUE(fs::exists(SavePath()));
    if (GameSaver::IS_DEVELOPMENT_BUILD) {
        EXPECT_EQ(log_.CountErrors("\"Nope\""), 1);
    }
}

TEST_F(GameSaverTest, ProfileOverrideIsFoundByExactName) {
    WriteBytes(contentDir_ / "config" / "GameSaverSettings.json",
               "{\"_profileOverrides\":[{\"Name\":\"bob\",\"Profile\":\"Missing\"},{\"Name\":\"Bob\","
               "\"Profile\":\"BobAsset\"},"
               "{\"Name\":\"bob\",\"Profile\":\"BobAsset\"}]}");
    WriteBytes(contentDir_ / "config" / "BobAsset.json", "{\"_saveObject\":{}}");
    std::shared_ptr<SaveDataAsset<PlayerProfile>> asset;
    EXPECT_TRUE(Saver().GetSettings().TryGetProfileOverride<PlayerProfile>("bob", asset));
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(asset->Name(), "BobAsset");
    EXPECT_FALSE(Saver().GetSettings().TryGetProfileOverride<PlayerProfile>("alice", asset));
    EXPECT_EQ(asset, nullptr);
}

}  // namespace
}  // namespace game::save_test
