#include <gtest/gtest.h>

#include <random>

#include "game/save/JsonSaver.h"
#include "tests/game/save/SaveTestSupport.h"

namespace game::save_test {
namespace {

TEST(JsonSaverCipher, KeepsLengthAndIsItsOwnInverse) {
    std::u16string text = u"{\"IsFirstLaunch\":true,\"PlayerName\":\"\u2026\"}";
    auto enciphered = JsonSaver::EncryptOrDecrypt(text, -742);
    ASSERT_EQ(enciphered.size(), text.size());
    EXPECT_NE(enciphered, text);
    EXPECT_EQ(enciphered[0], static_cast<char16_t>(u'{' ^ 0xFD1A));
    EXPECT_EQ(JsonSaver::EncryptOrDecrypt(enciphered, -742), text);
}

TEST(JsonSaverCipher, UsesOnlyTheLowSixteenBitsOfTheKey) {
    std::u16string text = u"abc";
    EXPECT_EQ(JsonSaver::EncryptOrDecrypt(text, 0x12340041), JsonSaver::EncryptOrDecrypt(text, 0x41));
    EXPECT_EQ(JsonSaver::EncryptOrDecrypt(text, 0x10000), text);
    EXPECT_EQ(JsonSaver::EncryptOrDecrypt(text, 0), text);
}

TEST(JsonSaverText, KeyZeroLeavesTheTextUnchanged) {
    std::string json = "{\"A\":1}";
    EXPECT_EQ(JsonSaver::EncodeText(json, 0), json);
    EXPECT_EQ(JsonSaver::DecodeText(json, 0), json);
}

TEST(JsonSaverText, EncipheredTextRoundTripsForEveryKeyClass) {
    // The usual key, keys whose enciphered ASCII lands in the surrogate range, and small keys.
    const std::string json = "{\"PlayerName\":\"Zo\\u00eb \\u2026 \\ud83d\\ude00\",\"LevelIndex\":12}";
    for (int key : {-742, 0xD800, 0xDC7F, 0xDFFF, 1, 0x22, 0x7F, 0x80, 0xFFFF, -1, 0x1234D900}) {
        std::string bytes = JsonSaver::EncodeText(json, key);
        EXPECT_EQ(bytes.find("PlayerName"), std::string::npos) << key;
        std::string reason;
        auto back = JsonSaver::DecodeText(bytes, key, &reason);
        ASSERT_TRUE(back.has_value()) << key << ": " << reason;
        EXPECT_EQ(*back, json) << key;
    }
}

TEST(JsonSaverText, AllSixteenBitKeysSurviveOnPrintableAscii) {
    // Every printable character, each one also in first place (where a key can turn it into U+FEFF).
    std::string json;
    for (char c = ' '; c <= '~'; ++c) json += c;
    for (char c = '~'; c >= ' '; --c) json += c;
    for (int key = 1; key <= 0xFFFF; ++key) {
        auto back = JsonSaver::DecodeText(JsonSaver::EncodeText(json, key), key);
        ASSERT_TRUE(back.has_value()) << key;
        ASSERT_EQ(*back, json) << key;
    }
}

TEST(JsonSaverText, NonAsciiTextWithoutEscapesStillReadsBack) {
    // Older writers put UTF-8 in the text itself; as long as the key keeps it readable it is accepted.
    const std::string json = "{\"PlayerName\":\"\xE2\x80\xA6\xE2\x82\xAC\"}";
    auto back = JsonSaver::DecodeText(JsonSaver::EncodeText(json, 0x41), 0x41);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, json);
}

TEST(JsonSaverText, RefusesInvalidUtf8) {
    // A stray byte, an overlong form, a truncated sequence, a code point above U+10FFFF.
    for (std::string bad : {std::string("{\"a\":\"\xFF\"}"), std::string("\xC0\xAF"), std::string("\xE2\x82"),
                            std::string("\xF4\x90\x80\x80")}) {
        EXPECT_FALSE(JsonSaver::DecodeText(bad, 0).has_value());
        EXPECT_FALSE(JsonSaver::DecodeText(bad, -742).has_value());
    }
    // An encoded surrogate is not UTF-8 in a plain file.
    EXPECT_FALSE(JsonSaver::DecodeText("\xED\xA0\x80", 0).has_value());
}

TEST(JsonSaverText, RefusesADecipheredTextThatIsNotUnicode) {
    // A lone surrogate after deciphering is not text.
    std::string bytes = JsonSaver::EncodeText("a", 0x41);  // 'a' ^ 0x41 = U+0020
    EXPECT_EQ(bytes, " ");
    std::string reason;
    EXPECT_FALSE(
        JsonSaver::DecodeText("\xEF\xBF\xBF", 0x2000, &reason).has_value());  // U+FFFF ^ 0x2000 = U+DFFF
    EXPECT_FALSE(reason.empty());
}

TEST(JsonSaverText, SkipsAByteOrderMarkOfAPlainFile) {
    EXPECT_EQ(JsonSaver::DecodeText("\xEF\xBB\xBF{}", 0), "{}");
}

TEST(JsonSaverText, EncipheredFirstCharacterThatLooksLikeAByteOrderMarkIsKept) {
    const int key = u'{' ^ 0xFEFF;
    auto bytes = JsonSaver::EncodeText("{}", key);
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(JsonSaver::DecodeText(bytes, key), "{}");
}

TEST(JsonSaverParse, EmptyTextIsNoObjectWithoutError) {
    engine::LogCapture log;
    EXPECT_FALSE(JsonSaver::ParseFileBytes("", 0, "test").has_value());
    EXPECT_FALSE(JsonSaver::ParseFileBytes("", -742, "test").has_value());
    EXPECT_TRUE(log.Errors().empty());
}

TEST(JsonSaverParse, NonJsonAndNonObjectsFailWithTheOneError) {
    for (std::string text : {"not json", "[1,2]", "42", "null", "{\"a\":", "{} trailing"}) {
        engine::LogCapture log;
        EXPECT_FALSE(JsonSaver::ParseFileBytes(text, 0, "test").has_value()) << text;
        EXPECT_EQ(log.CountErrors("Decryption of json save failed"), 1) << text;
        EXPECT_EQ(log.Errors().size(), 1u) << text;
    }
}

TEST(JsonSaverParse, PlainTextReadWithAKeyFails) {
    engine::LogCapture log;
    EXPECT_FALSE(JsonSaver::ParseFileBytes("{\"IsFirstLaunch\":false}", -742, "test").has_value());
    EXPECT_EQ(log.CountErrors("Decryption of json save failed"), 1);
}

TEST(JsonSaverParse, RandomBytesNeverCrash) {
    std::mt19937 random(1234);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 64, '\0');
        for (auto& b : bytes) b = static_cast<char>(random());
        engine::LogCapture log;
        auto save = JsonSaver::FromFileBytes<SaveGame>(bytes, round % 2 ? -742 : 0, "random");
        (void)save;
    }
}

class JsonSaverFiles : public SaveTest {};

TEST_F(JsonSaverFiles, SaveAndLoadWithTheCipher) {
    SaveGame save = MakeFullRecord();
    ASSERT_TRUE(JsonSaver::SaveToJson(&save, SaveDir(), "SData", -742));
    auto bytes = ReadBytes(SavePath());
    for (const char* name : {"IsFirstLaunch", "PlayerName", "LevelData", "m_Keys", "Settings"})
        EXPECT_EQ(bytes.find(name), std::string::npos) << name;
    auto back = JsonSaver::LoadJson<SaveGame>(SaveDir(), "SData", -742);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(save_json::ToText(*back), save_json::ToText(save));
    EXPECT_EQ(back->PlayerName, save.PlayerName);
    // Deciphering the file gives back exactly the JSON text.
    EXPECT_EQ(JsonSaver::DecodeText(bytes, -742), save_json::ToText(save));
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(JsonSaverFiles, NoObjectWritesAnEmptyFile) {
    ASSERT_TRUE(JsonSaver::SaveToJson<SaveGame>(nullptr, SaveDir(), "SData", 0));
    EXPECT_TRUE(fs::exists(SavePath()));
    EXPECT_EQ(fs::file_size(SavePath()), 0u);
    EXPECT_EQ(JsonSaver::LoadJson<SaveGame>(SaveDir(), "SData", 0), nullptr);
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(JsonSaverFiles, MissingFileIsNoObjectWithoutError) {
    EXPECT_EQ(JsonSaver::LoadJson<SaveGame>(SaveDir(), "SData", 0), nullptr);
    EXPECT_TRUE(log_.Errors().empty());
}

TEST_F(JsonSaverFiles, CreatesMissingDirectoriesAndLeavesNoTemporaryFile) {
    auto deep = dataDir_ / "a" / "b" / "c";
    SaveGame save;
    ASSERT_TRUE(JsonSaver::SaveToJson(&save, deep, "SData", 0));
    EXPECT_TRUE(fs::exists(deep / "SData.json"));
    EXPECT_FALSE(fs::exists(deep / "SData.json.tmp"));
}

TEST_F(JsonSaverFiles, ADamagedTemporaryFileFromAnEarlierCrashDoesNotMatter) {
    SaveGame save = MakeFullRecord();
    WriteBytes(SaveDir() / "SData.json.tmp", "half a fi");
    ASSERT_TRUE(JsonSaver::SaveToJson(&save, SaveDir(), "SData", 0));
    EXPECT_FALSE(fs::exists(SaveDir() / "SData.json.tmp"));
    auto back = JsonSaver::LoadJson<SaveGame>(SaveDir(), "SData", 0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->ChestRewardData.ItemsCount, 42);
}

TEST_F(JsonSaverFiles, DiscFullIsReportedAndTheOldFileKept) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    SaveGame save;
    ASSERT_TRUE(JsonSaver::SaveToJson(&save, SaveDir(), "SData", 0));
    const auto before = ReadBytes(SavePath());
    // Every write through the temporary file now meets a full disc.
    fs::create_symlink("/dev/full", SaveDir() / "SData.json.tmp");
    save.CollectableDatas.push_back("x");
    EXPECT_FALSE(JsonSaver::SaveToJson(&save, SaveDir(), "SData", 0));
    ASSERT_EQ(log_.Errors().size(), 1u);
    EXPECT_NE(log_.Errors()[0].find(SavePath().string()), std::string::npos);
    EXPECT_NE(log_.Errors()[0].find(std::strerror(ENOSPC)), std::string::npos);
    EXPECT_EQ(ReadBytes(SavePath()), before);
}

}  // namespace
}  // namespace game::save_test
