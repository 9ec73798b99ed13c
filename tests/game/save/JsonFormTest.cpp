#include <gtest/gtest.h>

#include "game/save/JsonSaver.h"
#include "tests/game/save/SaveTestSupport.h"

namespace game::save_test {
namespace {

using save_json::Json;

std::unique_ptr<SaveGame> Parse(const std::string& text) {
    return JsonSaver::FromFileBytes<SaveGame>(text, 0, "test");
}

TEST(JsonForm, FreshRecordHasEveryMemberInDeclaredOrder) {
    SaveGame save;
    EXPECT_EQ(save_json::ToText(save),
              "{\"IsFirstLaunch\":true,\"LastSavedLevel\":0,\"PlayerName\":\"\","
              "\"CurrencySave\":{\"CurrencyAmounts\":{\"m_Keys\":[],\"m_Values\":[]}},"
              "\"DailyRewardData\":{\"FirstLaunchDate\":\"\",\"NextRewardDate\":\"\",\"ClaimedRewards\":[]},"
              "\"ChestRewardData\":{\"ItemsCount\":0},"
              "\"TutorialData\":{\"ZoomIsCompleted\":false,\"Completed\":[]},"
              "\"LevelData\":[{\"LevelIndex\":0,\"IsLevelFirstLaunch\":true,\"IsThemeFirstLaunch\":true,"
              "\"LastStageCompleted\":0}],"
              "\"CollectableDatas\":[],"
              "\"BoostersSave\":{\"BoosterCounts\":{\"m_Keys\":[],\"m_Values\":[]},\"LastRvDate\":\"\"},"
              "\"Settings\":{\"IsHapticsEnabled\":true,\"SoundVolume\":1.0,\"MusicVolume\":1.0}}");
}

TEST(JsonForm, MapIsTwoParallelArraysInEnumerationOrder) {
    SaveGame save;
    save.CurrencySave.CurrencyAmounts.Set("coins", 120);
    save.CurrencySave.CurrencyAmounts.Set("gems", 5);
    auto json = Json::parse(save_json::ToText(save));
    EXPECT_EQ(json["CurrencySave"]["CurrencyAmounts"].dump(),
              "{\"m_Keys\":[\"coins\",\"gems\"],\"m_Values\":[120,5]}");
    auto back = Parse(json.dump());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->CurrencySave.CurrencyAmounts, save.CurrencySave.CurrencyAmounts);
    ASSERT_EQ(back->CurrencySave.CurrencyAmounts.Count(), 2u);
    EXPECT_EQ(back->CurrencySave.CurrencyAmounts.Entries()[0].first, "coins");
    EXPECT_EQ(back->CurrencySave.CurrencyAmounts.Entries()[1].second, 5);
}

TEST(JsonForm, TextIsAsciiWithEscapes) {
    SaveGame save;
    save.PlayerName = "\xE2\x80\xA6\xE2\x82\xAC\xF0\x9F\x98\x80";
    auto text = save_json::ToText(save);
    EXPECT_NE(text.find("\"PlayerName\":\"\\u2026\\u20ac\\ud83d\\ude00\""), std::string::npos) << text;
    for (char c : text) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST(JsonForm, InvalidUtf8InMemoryIsWrittenAsReplacementCharacter) {
    SaveGame save;
    save.PlayerName =
        "a\xFF"
        "b";
    EXPECT_NE(save_json::ToText(save).find("\"PlayerName\":\"a\\ufffdb\""), std::string::npos);
}

TEST(JsonForm, StringsAreEscapedAsAnyJsonLibraryWouldWithAsciiOutput) {
    // Every control character, DEL, both escapes, and code points of every UTF-8 length.
    std::string text;
    for (int c = 0; c < 0x20; ++c) text += static_cast<char>(c);
    text +=
        "\x7F\"\\/ plain "
        "\xC2\xA0\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBD\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF";
    SaveGame save;
    save.PlayerName = text;
    save.CollectableDatas = {text, "", "id"};
    const auto ours = save_json::ToText(save);
    EXPECT_EQ(ours, Json::parse(ours).dump(-1, ' ', true));
    auto back = Parse(ours);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->PlayerName, text);
}

TEST(JsonForm, FloatsUseTheirShortestForm) {
    SaveGame save;
    save.Settings.MusicVolume = 0.1f;
    save.Settings.SoundVolume = 0.0f;
    auto text = save_json::ToText(save);
    EXPECT_NE(text.find("\"SoundVolume\":0.0,\"MusicVolume\":0.1}"), std::string::npos) << text;
    auto back = Parse(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Settings.MusicVolume, 0.1f);
}

TEST(JsonForm, AbsentMembersKeepFreshValues) {
    engine::LogCapture log;
    auto back = Parse("{\"LastSavedLevel\":3,\"ChestRewardData\":{}}");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->LastSavedLevel, 3);
    EXPECT_TRUE(back->IsFirstLaunch);
    EXPECT_EQ(back->LevelData.size(), 1u);
    EXPECT_TRUE(back->Settings.IsHapticsEnabled);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(JsonForm, UnknownMembersAreIgnored) {
    engine::LogCapture log;
    auto back = Parse("{\"Future\":{\"x\":[1,2]},\"IsFirstLaunch\":false,\"Settings\":{\"Extra\":1}}");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->IsFirstLaunch);
    EXPECT_EQ(save_json::ToText(*back).find("Future"), std::string::npos);
    EXPECT_EQ(save_json::ToText(*back).find("Extra"), std::string::npos);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(JsonForm, WrongTypesKeepFreshValuesAndNameTheMember) {
    engine::LogCapture log;
    auto back = Parse(
        "{\"IsFirstLaunch\":\"no\",\"LastSavedLevel\":1.5,\"PlayerName\":7,"
        "\"Settings\":{\"SoundVolume\":\"loud\",\"MusicVolume\":0.5},"
        "\"ChestRewardData\":{\"ItemsCount\":99999999999},"
        "\"CollectableDatas\":[\"a\",1,null,\"b\"],"
        "\"TutorialData\":[]}");
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsFirstLaunch);
    EXPECT_EQ(back->LastSavedLevel, 0);
    EXPECT_EQ(back->PlayerName, "");
    EXPECT_EQ(back->Settings.SoundVolume, 1.0f);
    EXPECT_EQ(back->Settings.MusicVolume, 0.5f);
    EXPECT_EQ(back->ChestRewardData.ItemsCount, 0);
    EXPECT_EQ(back->CollectableDatas, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(log.CountErrors("Save member IsFirstLaunch "), 1);
    EXPECT_EQ(log.CountErrors("Save member LastSavedLevel "), 1);
    EXPECT_EQ(log.CountErrors("Save member PlayerName "), 1);
    EXPECT_EQ(log.CountErrors("Save member Settings.SoundVolume "), 1);
    EXPECT_EQ(log.CountErrors("Save member ChestRewardData.ItemsCount "), 1);
    EXPECT_EQ(log.CountErrors("Save member CollectableDatas[1] "), 1);
    EXPECT_EQ(log.CountErrors("Save member CollectableDatas[2] "), 1);
    EXPECT_EQ(log.CountErrors("Save member TutorialData "), 1);
    EXPECT_EQ(log.CountErrors("Decryption of json save failed"), 0);
}

TEST(JsonForm, IntegralFloatsReadAsIntegers) {
    auto back = Parse("{\"LastSavedLevel\":4.0}");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->LastSavedLevel, 4);
}

TEST(JsonForm, DamagedMapsKeepWhatPairsUp) {
    engine::LogCapture log;
    auto back = Parse(
        "{\"BoostersSave\":{\"BoosterCounts\":{\"m_Keys\":[\"compass\",\"magnet\",\"compass\",5,\"extra\"],"
        "\"m_Values\":[1,2,3,4]}}}");
    ASSERT_NE(back, nullptr);
    const auto& counts = back->BoostersSave.BoosterCounts;
    EXPECT_EQ(counts.Count(), 2u);
    EXPECT_EQ(*counts.Find("compass"), 1);
    EXPECT_EQ(*counts.Find("magnet"), 2);
    EXPECT_EQ(log.CountErrors("Save member BoostersSave.BoosterCounts has 5 keys but 4 values"), 1);
    EXPECT_EQ(log.CountErrors("Save member BoostersSave.BoosterCounts.m_Keys[2] repeats"), 1);
    EXPECT_EQ(log.CountErrors("Save member BoostersSave.BoosterCounts.m_Keys[3] "), 1);
}

TEST(JsonForm, NullLevelEntriesBecomeFreshRecords) {
    engine::LogCapture log;
    auto back =
        Parse("{\"LevelData\":[{\"LevelIndex\":3},null,{\"LevelIndex\":1,\"IsThemeFirstLaunch\":false}]}");
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->LevelData.size(), 3u);
    EXPECT_EQ(back->LevelData[0].LevelIndex, 3);
    EXPECT_EQ(back->LevelData[1].LevelIndex, 0);
    EXPECT_TRUE(back->LevelData[1].IsThemeFirstLaunch);
    EXPECT_FALSE(back->LevelData[2].IsThemeFirstLaunch);
    EXPECT_EQ(log.CountErrors("Save member LevelData[1] holds null"), 1);
}

TEST(JsonForm, RoundTripOfAFullRecordIsExact) {
    SaveGame save = MakeFullRecord();
    auto text = save_json::ToText(save);
    auto back = Parse(text);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(save_json::ToText(*back), text);
    EXPECT_EQ(back->PlayerName, save.PlayerName);
}

}  // namespace
}  // namespace game::save_test
